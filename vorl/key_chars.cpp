#include "vorl/key_chars.h"

#include <iterator>

#include "vorl/keys.h"

namespace vorl {
namespace {

// A run of keys whose characters advance with the key index; most runs are
// one key long.
struct KeyChars {
  int first;
  int last;
  char plain;
  char shifted;
};

constexpr KeyChars kKeyChars[] = {
    {'a', 'z', 'a', 'A'},
    {'0', '0', '0', ')'},
    {'1', '1', '1', '!'},
    {'2', '2', '2', '@'},
    {'3', '3', '3', '#'},
    {'4', '4', '4', '$'},
    {'5', '5', '5', '%'},
    {'6', '6', '6', '^'},
    {'7', '7', '7', '&'},
    {'8', '8', '8', '*'},
    {'9', '9', '9', '('},
    {'`', '`', '`', '~'},
    {'-', '-', '-', '_'},
    {'=', '=', '=', '+'},
    {'[', '[', '[', '{'},
    {']', ']', ']', '}'},
    {'\\', '\\', '\\', '|'},
    {';', ';', ';', ':'},
    {'\'', '\'', '\'', '"'},
    {',', ',', ',', '<'},
    {'.', '.', '.', '>'},
    {'/', '/', '/', '?'},
    {keys::kSpace, keys::kSpace, ' ', ' '},
    {keys::kEnter, keys::kEnter, '\r', '\r'},
    {keys::kTab, keys::kTab, '\t', '\t'},
    {keys::kBackspace, keys::kBackspace, '\b', '\b'},
    {keys::kKeypad0, keys::kKeypad0 + 9, '0', '0'},
    {keys::kKeypadPeriod, keys::kKeypadPeriod, '.', '.'},
    {keys::kKeypadDivide, keys::kKeypadDivide, '/', '/'},
    {keys::kKeypadMultiply, keys::kKeypadMultiply, '*', '*'},
    {keys::kKeypadMinus, keys::kKeypadMinus, '-', '-'},
    {keys::kKeypadPlus, keys::kKeypadPlus, '+', '+'},
    {keys::kKeypadEnter, keys::kKeypadEnter, '\r', '\r'},
    {keys::kKeypadEquals, keys::kKeypadEquals, '=', '='},
};
// Letters, ten digits, eleven punctuation keys, four whitespace and editing
// keys, the keypad's digits and its seven other keys.
static_assert(std::size(kKeyChars) == 1 + 10 + 11 + 4 + 1 + 7);

}  // namespace

char KeyCharacter(int index, bool shift, bool caps_lock) {
  for (const KeyChars& run : kKeyChars) {
    if (index < run.first || index > run.last) continue;
    const bool letter = run.first == 'a';
    const char base = (shift != (caps_lock && letter)) ? run.shifted : run.plain;
    return static_cast<char>(base + (index - run.first));
  }
  return 0;
}

}  // namespace vorl
