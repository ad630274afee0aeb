// Identifiers of the About box's dialog template.
#pragma once

#define IDD_ABOUTBOX 100
#define IDC_ABOUT_PICTURE 1126
#define IDC_ABOUT_WEBSITE 1128
#define IDC_ABOUT_EMAIL 1129
#define IDC_ABOUT_VERSION 1155
#define IDC_ABOUT_EMAIL_LABEL 3044
#define IDC_ABOUT_WEBSITE_LABEL 3045
