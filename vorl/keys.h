// Key indices. Letters, digits and punctuation are their (lower-case, unshifted)
// character codes; everything else has a fixed index below.
#pragma once

namespace keys {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kF1 = 129;  // F1 to F12 are 129 to 140
constexpr int kF12 = 140;
constexpr int kHome = 141;
constexpr int kEnd = 142;
constexpr int kPageUp = 143;
constexpr int kPageDown = 144;
constexpr int kInsert = 145;
constexpr int kPause = 146;
constexpr int kCapsLock = 147;
constexpr int kNumLock = 148;
constexpr int kScrollLock = 149;
constexpr int kPrintScreen = 153;
constexpr int kShiftLeft = 155;
constexpr int kShiftRight = 156;
constexpr int kCtrlLeft = 157;
constexpr int kCtrlRight = 158;
constexpr int kAltLeft = 159;
constexpr int kAltRight = 160;
constexpr int kSuperLeft = 161;
constexpr int kSuperRight = 162;
constexpr int kMenu = 163;
constexpr int kArrowRight = 166;
constexpr int kArrowLeft = 167;
constexpr int kArrowUp = 168;
constexpr int kArrowDown = 169;
constexpr int kKeypad0 = 170;  // keypad 0 to 9 are 170 to 179
constexpr int kKeypadPeriod = 180;
constexpr int kKeypadDivide = 181;
constexpr int kKeypadMultiply = 182;
constexpr int kKeypadMinus = 183;
constexpr int kKeypadPlus = 184;
constexpr int kKeypadEnter = 185;
constexpr int kKeypadEquals = 186;
constexpr int kDelete = 190;
constexpr int kMouseWheelUp = 304;
constexpr int kMouseWheelDown = 305;
constexpr int kMouseLeft = 306;
constexpr int kMouseRight = 307;
constexpr int kMouseMiddle = 308;
}  // namespace keys
