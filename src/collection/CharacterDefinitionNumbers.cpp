#include <array>
#include <cstdint>
#include <memory>

#include "collection/CharacterDefinition.h"
#include "engine/render/Texture2D.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

constexpr int kCell = 32;
constexpr int kRaster = 4;

// A segment of a seven-segment digit: left, top, right and bottom edge in a cell's pixels from its top-left
// corner. Each cell keeps a clear margin, so that filtering at a digit's edge never reaches its neighbours.
struct Segment {
    int left, top, right, bottom;
};
constexpr std::array<Segment, 7> kSegments{{
    {9, 4, 23, 8},     // top
    {22, 6, 26, 16},   // upper right
    {22, 16, 26, 26},  // lower right
    {9, 24, 23, 28},   // bottom
    {6, 16, 10, 26},   // lower left
    {6, 6, 10, 16},    // upper left
    {9, 14, 23, 18},   // middle
}};
// The segments each digit lights, one bit each in the order above.
constexpr std::array<uint8_t, 10> kDigitSegments{0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                                 0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};

// White digits on a clear sheet of four by four cells, 0 to 3 in the top row.
std::shared_ptr<engine::Texture2D> DrawDigitSheet() {
    constexpr int side = kCell * kRaster;
    auto sheet = std::make_shared<engine::Texture2D>(side, side, engine::TextureFormat::RGBA32, false);
    sheet->Fill(engine::Color(1, 1, 1, 0));
    for (int digit = 0; digit < 10; ++digit) {
        const int cellLeft = (digit % kRaster) * kCell, cellTop = (digit / kRaster) * kCell;
        for (size_t s = 0; s < kSegments.size(); ++s) {
            if (!(kDigitSegments[static_cast<size_t>(digit)] & (1u << s))) continue;
            const Segment& segment = kSegments[s];
            for (int y = segment.top; y < segment.bottom; ++y)
                for (int x = segment.left; x < segment.right; ++x)
                    // Rows count from the bottom.
                    sheet->SetPixel(cellLeft + x, side - 1 - (cellTop + y), engine::Color::White());
        }
    }
    sheet->Apply(false);
    return sheet;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CharacterDefinition::NumberSheet() {
    if (const GameProfile* profile = GameProfile::InstanceIfAwake(); profile && profile->dressNumberTexture)
        return profile->dressNumberTexture;
    static const std::shared_ptr<engine::Texture2D> drawn = DrawDigitSheet();
    return drawn;
}

}  // namespace courtrover
