// Resource identifiers of the sample player module.
#pragma once

#define IDD_PLAYER 100
#define IDD_MINI_PLAYER 101
#define IDR_PLAYER_MENU 200
#define ID_MENU_ENGLISH 210
#define ID_MENU_GERMAN 211
#define ID_MENU_DEFAULT_SKIN 212
#define ID_MENU_MIDNIGHT_SKIN 213
#define ID_MENU_MINI 214
#define ID_MENU_ABOUT 215
