/*
 * Holds the program's one controller image, reached through image(), and guards access by offset:
 * at, set and operator[] each call check, which throws std::out_of_range outside 0..32768. bytes()
 * hands out the whole array unchecked for the bulk helpers below.
 */
#include "quillonedit/image/ControllerImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quillon {

void ControllerImage::check(int offset)
{
    if (offset < 0 || offset > kImageBytes)
        throw std::out_of_range("image offset " + std::to_string(offset));
}

std::uint8_t ControllerImage::at(int offset) const
{
    check(offset);
    return bytes_[static_cast<std::size_t>(offset)];
}

void ControllerImage::set(int offset, std::uint8_t value)
{
    check(offset);
    bytes_[static_cast<std::size_t>(offset)] = value;
}

std::uint8_t& ControllerImage::operator[](int offset)
{
    check(offset);
    return bytes_[static_cast<std::size_t>(offset)];
}

ControllerImage& image()
{
    static ControllerImage instance;
    return instance;
}

void resetImageForTests()
{
    image().clear();
}

void fillImage(std::uint8_t value)
{
    image().bytes().fill(value);
}

bool imageErased()
{
    const auto& bytes = image().bytes();
    // Only the 32,768 memory bytes are tested, so a nonzero spare byte still counts as erased.
    return std::all_of(bytes.begin(), bytes.begin() + kImageBytes, [](std::uint8_t b) { return b == 0; });
}

} // namespace quillon
