// The screen operations every screen of the program is drawn with: frame,
// dividers, centred text, date/time header, colour switches, cursor shapes,
// big letters; and the colour settings from color.dat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/program.h"

namespace shell {

// Reads color.dat or creates it with the defaults; applies the colours.
void LoadColors(Program& p);

void InverseColors(Program& p);
void NormalColors(Program& p);
void SetDisplayIntensity(Program& p);
void LowVideo(Program& p);

// Cursor placement and output at the cursor, in the current colours.
void GotoXY(Program& p, int column, int row);
void Write(Program& p, std::string_view cp437);
void WriteAt(Program& p, int column, int row, std::string_view cp437);
void ClearScreen(Program& p);

void PutCharAt(Program& p, int row, int column, uint8_t ch);
void DrawFrame(Program& p);
void DrawDivider(Program& p, int row);
void DrawHeaderDividers(Program& p);
void WriteCentered(Program& p, std::string_view text, int row);
std::string FormatDotted(double a, double b, double c);
void ShowDateTimeHeader(Program& p);
void OpenTitledScreen(Program& p, std::string_view title, int row);
void HideCursor(Program& p);
void RestoreCursor(Program& p);

// Fills BigFont from the console's glyphs.
void InitBigFont(Program& p);
// Big 8x8 letters; x or y 0 = the cursor's column or row.
void DrawBigText(Program& p, int x, int y, std::string_view text, bool opaque);

}  // namespace shell
