#include "platform/colour.h"

namespace tavik {
namespace {

constexpr quint32 system_flag = 0x80000000;

constexpr std::pair<Colour, Colour> system_colours[] = {
    {colours::window, colours::white},        {colours::window_text, colours::black},
    {colours::highlight, Colour{0xD77800}},   {colours::highlight_text, colours::white},
    {colours::button_face, Colour{0xF0F0F0}}, {colours::grey_text, Colour{0x6D6D6D}},
};

Colour Plain_Colour(Colour colour)
{
    for (const auto& [system, plain] : system_colours)
        if (colour == system)
            return plain;
    return colour.bgr & system_flag ? colours::black : colour;
}

} // namespace

QColor To_QColor(Colour colour)
{
    const quint32 bgr = Plain_Colour(colour).bgr;
    return QColor(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF);
}

} // namespace tavik
