// Identifiers of the dialog template compiled into the platform tests.
#pragma once

#define IDD_TEST_FORM 100
#define IDC_TEST_DRAWN 1001
#define IDC_TEST_EDIT 1002
#define IDC_TEST_LIST 1003
