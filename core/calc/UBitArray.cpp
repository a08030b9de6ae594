/*
 * Marks bits in a buffer owned elsewhere; the usable size is worked out anew at each access, so
 * detaching the buffer takes effect at once.
 */
#include "UBitArray.h"

std::uint16_t* BitArrayBuf = nullptr;
std::size_t BitArrayBufWords = 0;

namespace {

// The number of words the array may touch now.
long long UsableWords() {
  if (BitArrayBuf == nullptr) return 0;
  return BitArrayBufWords < static_cast<std::size_t>(BitArrayMaxWords)
             ? static_cast<long long>(BitArrayBufWords)
             : BitArrayMaxWords;
}

// The word of bit I, or nullptr outside the array.
std::uint16_t* WordOf(long long I) {
  // The sign needs its own test: -1 / 16 truncates to 0 and would pass as word 0.
  if (I < 0 || I / 16 >= UsableWords()) return nullptr;
  return BitArrayBuf + I / 16;
}

std::uint16_t MaskOf(int I) { return static_cast<std::uint16_t>(1u << (I % 16)); }

}  // namespace

bool BitArrayInit(int Bits) {
  const bool fits = Bits < BitArrayMaxWords * 16;
  // Bits = 16 gives last = 1: two words are cleared, so bit 16 itself is covered.
  const long long last = fits ? Bits / 16 : BitArrayMaxWords - 1;
  const long long usable = UsableWords();
  // A buffer that is too short is still cleared as far as it reaches.
  for (long long w = 0; w <= last && w < usable; ++w) BitArrayBuf[w] = 0;
  return fits && last < usable;
}

void BitArraySet(int I) {
  if (std::uint16_t* w = WordOf(I)) *w |= MaskOf(I);
}

void BitArrayClear(int I) {
  if (std::uint16_t* w = WordOf(I)) *w &= static_cast<std::uint16_t>(~MaskOf(I));
}

bool BitArrayTest(int I) {
  const std::uint16_t* w = WordOf(I);
  return w != nullptr && (*w & MaskOf(I)) != 0;
}

void BitArrayPutWord(int Index, std::uint16_t Value) {
  if (Index >= 0 && Index < UsableWords()) BitArrayBuf[Index] = Value;
}
