// Identifiers of the resources compiled into the skin tests.
#pragma once

#define IDR_TEST_CONTEXT_MENU 200
#define IDM_TEST_FIRST 2001
