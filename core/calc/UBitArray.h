// A bit array over the main window's word buffer: the prime sieve and the search for periodic
// decimals mark numbers in it. Bit I lives in word I div 16 under the mask 2^(I mod 16). The
// array uses at most the first 16384 words of the buffer (bits 0 to 262143).
//
// Every access is checked against the buffer: setting, clearing or storing outside it does
// nothing and a test there reads a clear bit, so nothing is ever written past the buffer.
#pragma once

#include <cstddef>
#include <cstdint>

// The buffer and its size in words; the main window sets both while it owns the buffer (and
// sets them back to nullptr and 0 before it frees it).
extern std::uint16_t* BitArrayBuf;
extern std::size_t BitArrayBufWords;

// The words the array may use at most.
inline constexpr int BitArrayMaxWords = 16384;

// The error text of a size beyond the array (shown as it stands in every language).
inline constexpr const char* BitArrayTooBigText = "BitArray zu groß";

// Clears the words 0 to Bits div 16. Bits of 262144 or more are too many: then the whole array
// is cleared and the result is false, and the caller shows BitArrayTooBigText and stops. False
// also when the buffer is missing or smaller than the bits asked for.
bool BitArrayInit(int Bits);
void BitArraySet(int I);
void BitArrayClear(int I);
bool BitArrayTest(int I);
// Word Index := Value (sixteen bits at once).
void BitArrayPutWord(int Index, std::uint16_t Value);
