// Types shared by the chart, the 3-D scene and the forms that drive them. Standard C++ only.
#pragma once

// A colour as the program stores it: $00BBGGRR, red in the low byte. ToQColor (ZfColor.h)
// turns it into a QColor.
using TColor = int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// Colours of the desktop's palette: the high byte marks them, the low byte names the role.
// They follow the desktop theme when drawn, as long as its faces are light (drawings keep a
// light face on a dark theme: ToQColor).
constexpr TColor kSystemColorFlag = 0x01000000;
constexpr TColor clBtnFace = kSystemColorFlag | 1;  // face of buttons and dialogs
constexpr TColor clWindow = kSystemColorFlag | 2;   // background of edits and grids

constexpr bool IsSystemColor(TColor c) { return (c & kSystemColorFlag) != 0; }

// What dragging with the left mouse button does: nothing, move the visible ranges (chart),
// span a rectangle that becomes the visible ranges (chart), rotate the view (scene; the wheel
// and a drag with the right button zoom it).
enum TMouseAction { maNone, maPan, maZoomDrag, maRotAndZoom };
