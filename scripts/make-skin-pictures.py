#!/usr/bin/env python3
"""Draws the pictures of the bundled skins (plain 24-bit BMP files, a cursor,
and the About pictures through ImageMagick) into assets/Skins:

    python3 scripts/make-skin-pictures.py

- Default: the preview sections and the sample player (main window, mini
  player), its image list, scroll-bar pictures, cursor and the strips the
  player's extension sections name.
- Midnight: the same player in another palette.

The pictures are committed; run this again only to change them. It also writes
each skin's German definition file from its skin.ini."""
import os
import shutil
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SKINS = os.path.join(HERE, '..', 'assets', 'Skins')


def write_bmp(folder, name, width, height, pixel):
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b'\0' * (stride - width * 3)
        rows.append(bytes(row))
    data = b''.join(rows)
    header = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(header + info + data)


def variant_name(name, factor=2):
    """The high-resolution variant's file name: "main.bmp" -> "main@2x.bmp"."""
    stem, extension = os.path.splitext(name)
    return '%s@%dx%s' % (stem, factor, extension)


def write_bmp_2x(folder, name, width, height, pixel):
    """The picture and its 2x variant, drawn from the same shapes at twice the
    resolution (each variant pixel samples the shapes at its own position), so
    edges, rounds and glyphs stay sharp."""
    write_bmp(folder, name, width, height, pixel)
    write_bmp(folder, variant_name(name), width * 2, height * 2, lambda x, y: pixel(x / 2, y / 2))


def inside(x, y, rect, inset=0):
    rx, ry, rw, rh = rect
    return rx + inset <= x < rx + rw - inset and ry + inset <= y < ry + rh - inset


def rounded(x, y, rect, radius):
    rx, ry, rw, rh = rect
    if not inside(x, y, rect):
        return False
    cx = min(max(x, rx + radius), rx + rw - 1 - radius)
    cy = min(max(y, ry + radius), ry + rh - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


# ---- the preview sections of the Default skin

PREVIEW = dict(frame=(26, 46, 84), title=(38, 64, 112), inner=(236, 240, 246), plate=(58, 102, 170),
               plate_over=(86, 136, 210), plate_down=(30, 58, 108), track=(196, 204, 218), fill=(66, 168, 96),
               limit=(150, 178, 214), panel=(214, 222, 234), arrow=(236, 240, 246))
PREVIEW_SIZE = (360, 240)
PREVIEW_BUTTONS = [(20, 44, 70, 24), (100, 44, 70, 24)]
PREVIEW_ROUND = (180, 44, 24, 24)
PREVIEW_SLIDER = (20, 124, 200, 16)
PREVIEW_PROGRESS = (20, 154, 200, 10)
PREVIEW_EDIT = (240, 44, 100, 20)
PREVIEW_LIST = (240, 78, 100, 90)
PREVIEW_COMBO = (20, 184, 120, 22)


def combo_pixel(x, y, rect, plate, arrow, field=None):
    """A combo box's plate with its arrow; with field (panel, border), the
    sunken typing field at COMBO_FIELD inside it."""
    cx, cy = rect[0] + rect[2] - 14, rect[1] + rect[3] // 2
    if 0 <= y - (cy - 2) <= 4 and abs(x - cx) <= 4 - (y - (cy - 2)):
        return arrow
    if field is not None:
        fx, fy, fw, fh = COMBO_FIELD
        place = (rect[0] + fx, rect[1] + fy, fw, fh)
        if inside(x, y, place):
            return field[1] if not inside(x, y, place, 1) else field[0]
    return plate


def preview_window(plate, track):
    p = PREVIEW
    width, height = PREVIEW_SIZE

    def pixel(x, y):
        if x < 6 or y < 6 or x >= width - 6 or y >= height - 6:
            return p['frame']
        if y < 34:
            return p['title']
        for rect in PREVIEW_BUTTONS + [PREVIEW_ROUND]:
            if rounded(x, y, rect, 6 if rect != PREVIEW_ROUND else 11):
                return plate
        if rounded(x, y, PREVIEW_COMBO, 6):
            return combo_pixel(x, y, PREVIEW_COMBO, plate, p['arrow'])
        if inside(x, y, PREVIEW_LIST) or inside(x, y, PREVIEW_EDIT):
            return p['panel']
        if inside(x, y, PREVIEW_SLIDER) and abs(y - (PREVIEW_SLIDER[1] + PREVIEW_SLIDER[3] // 2)) <= 2:
            return track
        if inside(x, y, PREVIEW_PROGRESS):
            return track
        return p['inner']
    return pixel


def make_preview(folder):
    p = PREVIEW
    write_bmp_2x(folder, 'controls_main.bmp', *PREVIEW_SIZE, preview_window(p['plate'], p['track']))
    write_bmp_2x(folder, 'controls_over.bmp', *PREVIEW_SIZE, preview_window(p['plate_over'], p['limit']))
    write_bmp_2x(folder, 'controls_down.bmp', *PREVIEW_SIZE, preview_window(p['plate_down'], p['fill']))
    # The framed and shaped previews' pictures are flat drawings kept as they
    # are; their variants double each pixel.
    for name in ('framed_main.bmp', 'shaped_main.bmp', 'shaped_mask.bmp'):
        source = os.path.join(folder, name)
        if shutil.which('convert') is None or not os.path.exists(source):
            print('ImageMagick or %s is missing: its 2x variant is left as it is' % name)
            continue
        subprocess.run(['convert', source, '-scale', '200%', '-type', 'TrueColor',
                        'BMP3:' + os.path.join(folder, variant_name(name))], check=True)


PREVIEW_SECTIONS = """
; A framed dialog: the border is cut from framed_main.bmp and stretches with the window.
[PreviewFramed]
Windowtype=0
Main=framed_main.bmp
OtherColor=236,240,246
TopParam=240,28,40,8,192,8
LeftParam=8,120,40,8,0,0
BottomParam=240,12,40,8,0,0
RightParam=8,120,40,8,0,0

[PreviewFramed/STRINGSINFO]
1=Torva Player, 16, 40, 200, 20, 10, 700, 36, 30, 60, 110

; A fixed-shape dialog: its outline is the non-white part of shaped_mask.bmp.
[PreviewShaped]
Windowtype=1
Main=shaped_main.bmp
MaskNoAdvancedPanel=shaped_mask.bmp

[PreviewShaped/STRINGSINFO]
1=Torva Player, 0, 50, 220, 40, 14, 700, 37, 255, 255, 255

; Every kind of skinned control on one framed dialog.
[PreviewControls]
Windowtype=0
Main=controls_main.bmp
Over=controls_over.bmp
Down=controls_down.bmp
OtherColor=236,240,246
ButtonAlpha=1
TopParam=360,34,20,20,0,0
LeftParam=6,200,40,20,0,0
BottomParam=360,6,20,20,0,0
RightParam=6,200,40,20,0,0

[PreviewControls/BUTTONS]
1=play, 20, 44, 70, 24, Play, F, , , , Play, ButtonText
2=stop, 100, 44, 70, 24, Stop, F, , , , Stop, ButtonText
3=mute, 180, 44, 24, 24, groupMute, True, ROUND

[PreviewControls/TEXTINFO]
1=Title, Tahoma, 1, 0, 9, 0x24, 26, 46, 84, 20, 84, 200, 18, Now playing: a title far too long for its label, Title, , 0

[PreviewControls/TRACKBARINFO]
1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 20, 124, 200, 16, H, 60, Volume, 0, 100

[PreviewControls/PROGRESSINFO]
1=Seek, Position, 20, 154, 200, 10, H, , , 1, 0

[PreviewControls/EDITS]
1=search, 240, 44, 100, 20, 26, 46, 84, Search the library

[PreviewControls/LISTBOXS]
1=playlist, 240, 78, 100, 90, 26, 46, 84, Playlist

[PreviewControls/COMBOBOXINFO]
1=Genre, 20, 184, 120, 22, Genre, 26,46,84, 26,46,84, 236,240,246, 255,255,255, 58,102,170, 26,46,84, 0, Jazz, Rock, Pop, Classical

[PreviewControls/STRINGSINFO]
1=Skinned controls, 16, 8, 200, 22, 10, 700, 36, 255, 255, 255
"""


# ---- the sample player

PLAYER_SIZE = (480, 320)
TOP, SIDE, BOTTOM = 34, 6, 6
ROUND_BUTTONS = {'prev': (20, 48, 32, 32), 'stop': (108, 48, 32, 32), 'next': (148, 48, 32, 32)}
PLAY = (60, 44, 40, 40)
SMALL_BUTTONS = {'ab': (228, 52, 36, 24), 'mini': (272, 52, 36, 24), 'lang': (352, 52, 56, 24),
                 'skin': (416, 52, 48, 24), 'about': (404, 8, 20, 20), 'min': (428, 8, 20, 20),
                 'close': (452, 8, 20, 20)}
CAPTION_BUTTONS = ('about', 'min', 'close')
MUTE = (196, 52, 24, 24)
TITLE_LABEL = (20, 94, 300, 18)
POSITION = (20, 120, 380, 16)
BUFFER = (20, 144, 380, 10)
VOLUME = (440, 94, 16, 80)
PLAYLIST = (20, 164, 200, 22)
COMBO_FIELD = (6, 3, 170, 16)  # the typing field inside the playlist box
SEARCH = (230, 164, 170, 22)
TRACKS = (20, 196, 440, 110)

MINI_SIZE = (240, 96)
MINI_BUTTONS = {'play': (20, 52, 32, 32), 'stop': (60, 52, 32, 32), 'full': (188, 56, 36, 24)}
MINI_TITLE = (20, 20, 200, 18)

PALETTES = {
    'Default': dict(frame=(26, 46, 84), title=(38, 64, 112), inner_top=(236, 240, 246), inner_bottom=(214, 222, 234),
                    plate=(58, 102, 170), plate_over=(86, 136, 210), plate_down=(30, 58, 108), glyph=(255, 255, 255),
                    track=(196, 204, 218), fill=(66, 168, 96), range=(240, 150, 40), limit=(150, 178, 214),
                    panel=(248, 250, 252), border=(120, 140, 170), text=(26, 46, 84), title_text=(255, 255, 255),
                    focus=(255, 140, 0)),
    'Midnight': dict(frame=(12, 12, 14), title=(40, 24, 8), inner_top=(34, 34, 40), inner_bottom=(18, 18, 22),
                     plate=(200, 110, 20), plate_over=(240, 150, 40), plate_down=(140, 70, 10), glyph=(20, 20, 24),
                     track=(70, 70, 80), fill=(240, 150, 40), range=(90, 170, 230), limit=(110, 90, 60),
                     panel=(44, 44, 52), border=(200, 110, 20), text=(240, 200, 150), title_text=(240, 200, 150),
                     focus=(90, 170, 230)),
}


def glyph(name, x, y, rect):
    """A white shape on a round button: triangles, bars and squares in a 12-pixel box."""
    cx, cy = rect[0] + rect[2] // 2, rect[1] + rect[3] // 2
    dx, dy = x - cx, y - cy
    if abs(dx) > 7 or abs(dy) > 7:
        return False
    if name == 'play':
        return -4 <= dx <= 6 and abs(dy) <= (6 - dx) * 0.6
    if name == 'pause':
        return abs(dy) <= 6 and (-5 <= dx <= -2 or 2 <= dx <= 5)
    if name == 'stop':
        return abs(dx) <= 5 and abs(dy) <= 5
    if name == 'prev':
        return abs(dy) <= 5 and (-6 <= dx <= -4 or (-3 <= dx <= 5 and abs(dy) <= (dx + 3) * 0.6))
    if name == 'next':
        return abs(dy) <= 5 and (4 <= dx <= 6 or (-5 <= dx <= 3 and abs(dy) <= (3 - dx) * 0.6))
    return False


def player_window(p, plate, track_colour, bar_colour):
    width, height = PLAYER_SIZE

    def pixel(x, y):
        if x < SIDE or x >= width - SIDE or y >= height - BOTTOM:
            return p['frame']
        for name in CAPTION_BUTTONS:
            if rounded(x, y, SMALL_BUTTONS[name], 6):
                return plate
        if y < TOP:
            return mix(p['title'], p['frame'], y / TOP)
        for name, rect in ROUND_BUTTONS.items():
            if rounded(x, y, rect, rect[2] // 2):
                return p['glyph'] if glyph(name, x, y, rect) else plate
        if rounded(x, y, PLAY, PLAY[2] // 2):
            return plate
        for rect in list(SMALL_BUTTONS.values()) + [MUTE]:
            if rounded(x, y, rect, 6):
                return plate
        if rounded(x, y, PLAYLIST, 6):
            return combo_pixel(x, y, PLAYLIST, plate, p['glyph'], (p['panel'], p['border']))
        for rect in (SEARCH, TRACKS):
            if inside(x, y, rect):
                return p['border'] if not inside(x, y, rect, 1) else p['panel']
        if inside(x, y, POSITION) and abs(y - (POSITION[1] + POSITION[3] // 2)) <= 2:
            return track_colour
        if inside(x, y, VOLUME) and abs(x - (VOLUME[0] + VOLUME[2] // 2)) <= 2:
            return track_colour
        if inside(x, y, BUFFER):
            return bar_colour
        return p['inner_top']
    return pixel


def player_parts(p):
    """The image list (320 x 168): play and pause in four states (normal,
    hover, pressed, disabled; 40 x 40 each, red outside the round), slider
    thumbs (12 x 16, blue see-through), round region masks (40 and 24 pixels,
    red outside) and the playlist combo box in four states (200 x 22)."""
    states = [p['plate'], p['plate_over'], p['plate_down'], (128, 128, 128)]

    def pixel(x, y):
        if y < 40:
            shape, state = ('play', int(x // 40)) if x < 160 else ('pause', int((x - 160) // 40))
            rect = ((x // 40) * 40, 0, 40, 40)
            if not rounded(x, y, rect, 20):
                return (255, 0, 0)
            return p['glyph'] if glyph(shape, x, y, rect) else states[state]
        if y < 56 and x < 48:
            tx, ty = x % 12, y - 40
            if 2 <= tx < 10 and 1 <= ty < 15:
                return p['border'] if int(tx) in (2, 9) or int(ty) in (1, 14) else states[int(x // 12)]
            return (0, 0, 255)
        if y < 80 and 48 <= x < 88:
            return (0, 0, 0) if (x - 67.5) ** 2 + (y - 59.5) ** 2 <= 19.5 ** 2 else (255, 0, 0)
        if y < 64 and 88 <= x < 112:
            return (0, 0, 0) if (x - 99.5) ** 2 + (y - 51.5) ** 2 <= 11.5 ** 2 else (255, 0, 0)
        if 80 <= y < 168 and x < 200:
            state = int((y - 80) // 22)
            rect = (0, 80 + state * 22, 200, 22)
            if rounded(x, y, rect, 6):
                return combo_pixel(x, y, rect, states[state], p['glyph'], (p['panel'], p['border']))
            return p['inner_top']
        return (255, 0, 0)
    return pixel


def mini_window(p, plate):
    width, height = MINI_SIZE

    def pixel(x, y):
        for name, rect in MINI_BUTTONS.items():
            if rounded(x, y, rect, rect[2] // 2 if name != 'full' else 6):
                return p['glyph'] if glyph('play' if name == 'play' else name, x, y, rect) else plate
        if not inside(x, y, (0, 0, width, height), 3):
            return p['border']
        return mix(p['title'], p['frame'], y / height)
    return pixel


def mini_mask(x, y):
    return (0, 0, 0) if rounded(x, y, (0, 0) + MINI_SIZE, 22) else (255, 255, 255)


def speaker(x, y, width, height, muted):
    """A loudspeaker in a 24-pixel box: its body and cone, then two sound
    waves, or a cross where they would be when muted."""
    dx, dy = x - (width // 2 - 6), y - height // 2
    if 0 <= dx <= 2 and abs(dy) <= 2:
        return True
    if 3 <= dx <= 6 and abs(dy) <= dx - 1:
        return True
    if muted:
        cx, cy = dx - 10, dy
        return abs(cx) <= 3 and abs(cy) <= 3 and (abs(cx - cy) <= 1 or abs(cx + cy) <= 1)
    distance = ((dx - 4) ** 2 + dy ** 2) ** 0.5
    return dx >= 8 and abs(dy) <= 6 and (abs(distance - 6) <= 0.7 or abs(distance - 9.5) <= 0.7)


def mute_strip(p):
    """The mute button's four state frames of 24 x 24: a plate with a
    loudspeaker; the pressed frame is the muted one, which the button shows in
    every state while muted."""
    colours = [p['plate'], p['plate_over'], p['plate_down'], (128, 128, 128)]
    width = height = 24

    def pixel(x, y):
        frame = int(x // width)
        local = (x % width, y)
        if not rounded(*local, (0, 0, width, height), 6):
            return p['inner_top']
        return p['glyph'] if speaker(*local, width, height, frame == 2) else colours[frame]
    return 4 * width, height, pixel


def cursor_file(folder):
    """A 32 x 32 monochrome arrow with its hot spot at (1, 1)."""
    rows_xor = []
    rows_and = []
    for y in range(32):
        xor, andmask = 0, 0xFFFFFFFF
        for x in range(32):
            inside_arrow = x <= y and y < 20 and x < 14 or (14 <= y < 26 and 4 <= x <= 6)
            if inside_arrow:
                andmask &= ~(1 << (31 - x))
                edge = x == 0 or x == y or y == 19 or x == 4 or x == 6
                if not edge:
                    xor |= 1 << (31 - x)
        rows_xor.append(struct.pack('>I', xor))
        rows_and.append(struct.pack('>I', andmask))
    bits = b''.join(reversed(rows_xor)) + b''.join(reversed(rows_and))
    info = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, len(bits), 0, 0, 2, 0)
    palette = struct.pack('<II', 0x000000, 0xFFFFFF)
    image = info + palette + bits
    header = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', 32, 32, 0, 0, 1, 1, len(image), 22)
    with open(os.path.join(folder, 'pointer.cur'), 'wb') as f:
        f.write(header + image)


def about_picture(folder, p):
    """A gradient with the skin's colours, as JPEG through ImageMagick."""
    target = os.path.join(folder, 'about.jpg')
    if shutil.which('convert') is None:
        print('ImageMagick is missing: about.jpg of', folder, 'left as it is')
        return
    a = '#%02x%02x%02x' % p['plate']
    b = '#%02x%02x%02x' % p['inner_top']
    subprocess.run(['convert', '-size', '480x60', 'gradient:%s-%s' % (a, b), '-quality', '85', target], check=True)


def make_player(folder, palette):
    p = PALETTES[palette]
    width, height = PLAYER_SIZE
    # The Default skin ships 2x variants of its dialogs' pictures.
    write = write_bmp_2x if palette == 'Default' else write_bmp
    write(folder, 'player_main.bmp', width, height, player_window(p, p['plate'], p['track'], p['track']))
    write(folder, 'player_over.bmp', width, height, player_window(p, p['plate_over'], p['range'], p['limit']))
    write(folder, 'player_down.bmp', width, height, player_window(p, p['plate_down'], p['fill'], p['fill']))
    write(folder, 'player_parts.bmp', 320, 168, player_parts(p))
    write(folder, 'mini_main.bmp', *MINI_SIZE, mini_window(p, p['plate']))
    write(folder, 'mini_over.bmp', *MINI_SIZE, mini_window(p, p['plate_over']))
    write(folder, 'mini_down.bmp', *MINI_SIZE, mini_window(p, p['plate_down']))
    write(folder, 'mini_mask.bmp', *MINI_SIZE, mini_mask)
    write_bmp(folder, 'sb_track.bmp', 8, 8, lambda x, y: p['track'])
    write_bmp(folder, 'sb_thumb.bmp', 8, 8, lambda x, y: p['plate'])
    write_bmp(folder, 'sb_up.bmp', 8, 8, lambda x, y: p['plate_down'])
    write_bmp(folder, 'sb_down.bmp', 8, 8, lambda x, y: p['plate_down'])
    cursor_file(folder)
    about_picture(folder, p)
    write_bmp(folder, 'preview.bmp', 120, 80, lambda x, y: player_window(p, p['plate'], p['track'], p['track'])(x * 4, y * 4))
    write_bmp(folder, 'logo.bmp', 32, 32, lambda x, y: p['plate'] if rounded(x, y, (0, 0, 32, 32), 16) else p['frame'])


def mute_strip_name(palette):
    return 'mute_strip.bmp' if palette == 'Default' else 'mute_strip_%s.bmp' % palette.lower()


def make_extension_pictures(folder):
    """The pictures the extension sections name: they live in the Default skin
    whatever skin is in use; each skin names its own mute strip."""
    for palette in PALETTES:
        write_bmp_2x(folder, mute_strip_name(palette), *mute_strip(PALETTES[palette]))
    p = PALETTES['Default']
    bar_width, bar_height = BUFFER[2], BUFFER[3]
    write_bmp_2x(folder, 'buffer_bar.bmp', bar_width * 2, bar_height,
              lambda x, y: p['limit'] if x < bar_width else p['fill'])


SKIN_INFO = """; The {name} skin of the bundled installation. This file, its German variant
; and the pictures are written by scripts/make-skin-pictures.py.
[SkinInfo]
SpecVersion=2.00
{default}Name={name}
Copyright=Torva Soft
PreviewBmpFileName=preview.bmp
LogoBmpFileName=logo.bmp
AboutBmpFileName=about.jpg
ImageList=player_parts.bmp
CursorFileName=pointer.cur

; Named parts of player_parts.bmp: play and pause in four states, slider thumbs
; (blue is see-through), round masks (red is outside), the playlist box.
[IMAGELISTINFO]
1=PLAYN,0,0,40,40
2=PLAYH,40,0,40,40
3=PLAYD,80,0,40,40
4=PLAYX,120,0,40,40
5=PAUSEN,160,0,40,40
6=PAUSEH,200,0,40,40
7=PAUSED,240,0,40,40
8=PAUSEX,280,0,40,40
9=THUMBN,0,40,12,16
10=THUMBP,12,40,12,16
11=THUMBH,24,40,12,16
12=THUMBD,36,40,12,16
13=ROUNDMASK,48,40,40,40
14=ROUND,88,40,24,24
15=LISTN,0,80,200,22
16=LISTH,0,102,200,22
17=LISTD,0,124,200,22
18=LISTX,0,146,200,22

; Play shows its play pictures for the values 0 to 3 and its pause pictures
; from 4; its tooltip follows.
[ENUMS]
1=PlayLooks,0,7,1,PLAYN,PLAYH,PLAYD,PLAYX,PAUSEN,PAUSEH,PAUSED,PAUSEX
2=PlayTips,0,7,4,Play,Pause
3=PlaylistLooks,0,3,1,LISTN,LISTH,LISTD,LISTX

[FONTSINFO]
1=ButtonText,9,700,Tahoma,0,0,37,0,0,0,0,0,0,0,0,0,0,{glyph},{glyph},{glyph},160,160,160,0,0,0,0,1,1,1,1

[SCROLLBAR]
Track=sb_track.bmp
Thumb=sb_thumb.bmp
ArrowUp=sb_up.bmp
ArrowDown=sb_down.bmp
"""

PLAYER_SECTIONS = """
; The sample player's main window: a frame that stretches with the window,
; usable from the keyboard.
[Player]
Windowtype=0
Main=player_main.bmp
Over=player_over.bmp
Down=player_down.bmp
OtherColor={inner}
ButtonAlpha=1
InitSize=0,0,480,320
TextFields=1
SelectionColor={plate}
SelectionTextColor={glyph}
KeyboardAccess=1
FocusColor={focus}
TopParam=480,34,24,8,0,0
LeftParam=6,280,60,20,0,0
BottomParam=480,6,24,8,0,0
RightParam=6,280,60,20,0,0

[Player/BUTTONS]
1=prev, 20, 48, 32, 32, Previous
2=play, 60, 44, 40, 40, groupPlay, F, ROUNDMASK, PlayLooks, PlayTips
3=stop, 108, 48, 32, 32, Stop
4=next, 148, 48, 32, 32, Next
5=mute, 196, 52, 24, 24, Mute
6=ab, 228, 52, 36, 24, A-B repeat, F, , , , A-B, ButtonText
7=mini, 272, 52, 36, 24, Mini player, F, , , , Mini, ButtonText
8=lang, 352, 52, 56, 24, Language, F, , , , Deutsch, ButtonText
9=skin, 416, 52, 48, 24, Change skin, F, , , , Skin, ButtonText
10=this.Minimize, 428, 8, 20, 20, Minimize, F, , , , _, ButtonText
11=about, 404, 8, 20, 20, About, F, , , , ?, ButtonText
12=close, 452, 8, 20, 20, Close, F, , , , x, ButtonText

[Player/BUTTONSEX]
1=mute, {mute_strip}, , 1

[Player/TEXTINFO]
1=Title, Tahoma, 1, 0, 9, 0x24, {text}, 20, 94, 300, 18, Torva Player plays a title far too long for its label, Title, , 1
2=Time, Tahoma, 0, 0, 8, 0x26, {text}, 340, 94, 90, 18, 1:24 / 3:45, Time, , 0

[Player/TRACKBARINFO]
1=position, THUMBN, THUMBP, THUMBH, THUMBD, 20, 120, 380, 16, H, 0, Position, 0, 100
2=volume, THUMBN, THUMBP, THUMBH, THUMBD, 440, 94, 16, 80, V, 80, Volume, 0, 100

[Player/PROGRESSINFO]
1=Buffer, Buffered, 20, 144, 380, 10, H, , , 1, 0

[Player/PROGRESSINFOEX]
1=buffer, buffer_bar.bmp

[Player/EDITS]
1=search, 230, 164, 170, 22, {text}, , 0

[Player/LISTBOXS]
1=tracks, 20, 196, 440, 110, {text}, Tracks

[Player/COMBOBOXINFO]
1=Playlist, 20, 164, 200, 22, groupPlaylist, {text}, {text}, {panel}, {glyph}, {plate}, {border}, 1, PlaylistLooks, 6, 3, 170, 16

; As the window grows the list stretches, the position and buffer bars and the
; search box widen with it, the time and the volume follow its right edge; the
; buttons keep their places.
[Player/ANCHORS]
1=tracks, left, top, right, bottom
2=position, left, right
3=Buffer, left, right
4=search, left, right
5=Time, right
6=volume, right

[Player/STRINGSINFO]
1=Torva Player, 12, 8, 240, 20, 10, 700, 36, {title_text}

; The mini player: its outline is the non-white part of mini_mask.bmp.
[Mini]
Windowtype=1
Main=mini_main.bmp
Over=mini_over.bmp
Down=mini_down.bmp
MaskNoAdvancedPanel=mini_mask.bmp
KeyboardAccess=1
FocusColor={focus}

[Mini/BUTTONS]
1=play, 20, 52, 32, 32, Play
2=stop, 60, 52, 32, 32, Stop
3=full, 188, 56, 36, 24, Full player, F, , , , Full, ButtonText

[Mini/TEXTINFO]
1=Title, Tahoma, 1, 0, 9, 0x24, {title_text}, 20, 20, 200, 18, Torva Player, Title, , 1
"""


def triple(colour):
    return '%d,%d,%d' % colour


def write_definition(folder, palette, with_previews):
    p = PALETTES[palette]
    values = dict(name=palette, default='IsDefaultSkin=True\n' if palette == 'Default' else '',
                  glyph=triple(p['glyph']), text=triple(p['text']), inner=triple(p['inner_top']),
                  panel=triple(p['panel']), plate=triple(p['plate']), border=triple(p['border']),
                  title_text=triple(p['title_text']), mute_strip=mute_strip_name(palette),
                  focus=triple(p['focus']))
    text = SKIN_INFO.format(**values)
    if with_previews:
        text += PREVIEW_SECTIONS
    text += PLAYER_SECTIONS.format(**values)
    with open(os.path.join(folder, 'skin.ini'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    # The German file: the language button names the other language, and the
    # list of language files points German at it.
    german = text.replace('Deutsch, ButtonText', 'English, ButtonText')
    with open(os.path.join(folder, 'skin_de.ini'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(german)
    with open(os.path.join(folder, 'LanguangeAssociatedFiles.ini'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('1031=skin_de.ini\n')


def main():
    default = os.path.join(SKINS, 'Default')
    midnight = os.path.join(SKINS, 'Midnight')
    os.makedirs(midnight, exist_ok=True)
    make_preview(default)
    make_player(default, 'Default')
    make_player(midnight, 'Midnight')
    make_extension_pictures(default)
    write_definition(default, 'Default', True)
    write_definition(midnight, 'Midnight', False)


if __name__ == '__main__':
    main()
