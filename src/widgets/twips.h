#pragma once
// Design positions in twips (1/1440 inch) turned into pixels at a logical
// resolution, as the fixed windows and dialogs lay out their controls.

namespace roz {

// 15 twips per pixel at 96 dots per inch; a resolution that is not positive
// counts as 96.
int TwipsToPixels(int twips, double dotsPerInch);

}  // namespace roz
