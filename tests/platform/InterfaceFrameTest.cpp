/*
 * Draws small canvases in the fixture's window and judges the result by its pixels. SetUp puts a
 * canvas in the scene, Place adds named rectangles under it or under one another, and each test
 * hangs images, text, masks or groups on them. Nothing shows until Frame() runs, so a test builds
 * its whole scene, draws once and only then reads pixels. The helpers turn that one frame into
 * verdicts or counts, and the expected colours of half-transparent elements hold only because the
 * background is black.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSprites.h"
#include "kit/PlaceRect.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using platformtest::NearColor;

// The interface over a black screen (no camera draws). Rects are in screen pixels from the bottom left.
class InterfaceFrameTest : public platformtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so both
        // are checked here before a canvas is built on an engine that may not be running.
        if (IsSkipped() || HasFatalFailure()) return;
        canvas = &engine::SceneObject::CreateWithRect("Canvas").AddComponent<engine::Canvas>();
    }

    // Returns the new rectangle's transform, so a caller can add a component to its Owner() or
    // pass it back in as the parent of a nested rectangle. A nested rect counts from its parent's
    // bottom left: {0, 0, 60, 40} in a group at {20, 150} covers {20, 150, 60, 40} of the screen.
    static engine::RectTransform& Place(engine::Component& parent, const std::string& name, Rect rect) {
        return testkit::PlaceRect(parent.GetTransform(), name, rect);
    }

    // Every pixel of the rect shrunk by the inset has the colour.
    ::testing::AssertionResult Filled(Rect rect, Color color, int inset = 1) {
        // Reads a grid with a step of 3 pixels, which keeps the number of comparisons low. For
        // {20, 20, 80, 40} and an inset of 1, x runs 21, 24 … 96 and y runs 21, 24 … 57, so 26 ×
        // 13 pixels are read. A rect no larger than twice the inset has no pixels to read and
        // counts as filled.
        for (int y = static_cast<int>(rect.YMin()) + inset; y < static_cast<int>(rect.YMax()) - inset;
             y += 3) {
            for (int x = static_cast<int>(rect.XMin()) + inset; x < static_cast<int>(rect.XMax()) - inset;
                 x += 3) {
                auto near = NearColor(Pixel(x, y), color);
                if (!near) return near << " at (" << x << ", " << y << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The pixels of a frame around the rect, margin pixels out, are all black.
    ::testing::AssertionResult BlackAround(Rect rect, int margin = 2) {
        // For {20, 20, 80, 40} and a margin of 2 the frame runs through x = 18 and 102 and y = 18
        // and 62. It is one pixel thick, so the rect needs black space around it, and the frame
        // must lie inside the window.
        const int left = static_cast<int>(rect.XMin()) - margin,
                  right = static_cast<int>(rect.XMax()) + margin;
        const int bottom = static_cast<int>(rect.YMin()) - margin,
                  top = static_cast<int>(rect.YMax()) + margin;
        for (int x = left; x <= right; ++x) {
            for (int y : {bottom, top}) {
                if (Pixel(x, y) != Color32(0, 0, 0, 255))
                    return ::testing::AssertionFailure() << "lit at (" << x << ", " << y << ")";
            }
        }
        for (int y = bottom; y <= top; ++y) {
            for (int x : {left, right}) {
                if (Pixel(x, y) != Color32(0, 0, 0, 255))
                    return ::testing::AssertionFailure() << "lit at (" << x << ", " << y << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Counts whatever is not exactly black, so the soft edges of letters count too. The maximum
    // edges are exclusive: {20, 20, 80, 40} covers columns 20 to 99.
    int LitPixelsIn(Rect rect) {
        int lit = 0;
        for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
            for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x)
                lit += Pixel(x, y) != Color32(0, 0, 0, 255) ? 1 : 0;
        }
        return lit;
    }

    // Red pixels in the rect, and the leftmost column that holds one (-1 without any).
    std::pair<int, int> RedIn(Rect rect) const {
        int count = 0, leftmost = -1;
        // Columns form the outer loop, so the first red pixel found is also in the leftmost
        // column.
        for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
            for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
                const Color32 pixel = Pixel(x, y);
                // Opaque sprite red (230, 30, 30) passes. The labels' green, about (51, 230, 51),
                // does not, nor does the same red at half alpha over black, about (115, 15, 15).
                if (pixel.r > 160 && pixel.g < 90 && pixel.b < 90) {
                    ++count;
                    if (leftmost < 0) leftmost = x;
                }
            }
        }
        return {count, leftmost};
    }

    // The scene's object owns the canvas; this only points at it. Set anew by SetUp for each test.
    engine::Canvas* canvas = nullptr;
};

TEST_F(InterfaceFrameTest, AnImageAndALabelLandInTheirRectangles) {
    const Rect imageRect{20, 20, 80, 40};
    const Color red{0.9f, 0.2f, 0.2f, 1};
    Place(*canvas, "Image", imageRect).Owner().AddComponent<engine::Image>().SetColor(red);
    const Rect labelRect{150, 100, 140, 40};
    auto& label = Place(*canvas, "Label", labelRect).Owner().AddComponent<engine::Text>();
    label.SetText("<b>12</b> : 34");
    label.SetFontSize(24);
    Frame();
    Keep("interface");

    EXPECT_TRUE(Filled(imageRect, red));
    EXPECT_TRUE(BlackAround(imageRect));
    // A low bar that shows text was drawn without fixing the shape of its glyphs; the black frame
    // checked next shows that it does not spill over.
    EXPECT_GT(LitPixelsIn(labelRect), 40);
    EXPECT_TRUE(BlackAround(labelRect));
}

TEST_F(InterfaceFrameTest, ALabelDrawsItsInlineSpriteInItsOwnColoursAfterTheWords) {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    texture->SetPixels32(std::vector<Color32>(64, Color32(230, 30, 30, 255)));
    texture->Apply();
    // The sprite table is shared by the whole process, so it is emptied before this test fills it
    // and again after the frame, and no other test sees "gem" or the default asset.
    engine::TextSprites::Clear();
    engine::TextSprites::SetDefaultAsset("Currency");
    engine::TextSprites::Add("Currency", "gem", engine::Sprite::Create(texture));
    // The three rects span y 170–230, 90–150 and 10–70, so no count for one label can pick up
    // pixels of another.
    const Rect withSprite{40, 170, 400, 60}, withoutSprite{40, 90, 400, 60}, faded{40, 10, 400, 60};
    const auto label = [&](const std::string& name, Rect rect, const std::string& text, float alpha) {
        auto& made = Place(*canvas, name, rect).Owner().AddComponent<engine::Text>();
        made.SetText(text);
        made.SetFontSize(30);
        made.SetWordWrapping(false);
        // Green words: the red can only be the sprite.
        made.SetColor({0.2f, 0.9f, 0.2f, alpha});
        return &made;
    };
    label("WithSprite", withSprite, R"(NEED 120 <sprite name="gem"> MORE)", 1);
    label("Unknown", withoutSprite, R"(NEED 120 <sprite name="ruby"> MORE)", 1);
    label("Faded", faded, R"(NEED 120 <sprite name="gem"> MORE)", 0.5f);
    Frame();
    Keep("inline-sprite");
    engine::TextSprites::Clear();

    const auto [red, left] = RedIn(withSprite);
    // Roughly the font's cap height squared, well right of the label's start (after "NEED 120 ").
    EXPECT_GT(red, 200);
    EXPECT_GT(left, static_cast<int>(withSprite.XMin()) + 60);
    // The counted area starts 30 pixels, one font size, right of the sprite's first column,
    // because LitPixelsIn would count the sprite's own red as well.
    EXPECT_GT(LitPixelsIn({static_cast<float>(left) + 30, withSprite.y, 200, withSprite.height}), 40)
        << "the words after the sprite follow it";
    EXPECT_EQ(RedIn(withoutSprite).first, 0) << "a sprite nobody holds draws nothing";
    // The label's alpha fades its sprite too: half red over black.
    bool halfRed = false;
    // One matching pixel is enough, and both loops stop at it. The expected colour is the sprite's
    // red, about (0.9, 0.12, 0.12), times the alpha 0.5.
    for (int x = static_cast<int>(faded.XMin()); x < static_cast<int>(faded.XMax()) && !halfRed; ++x)
        for (int y = static_cast<int>(faded.YMin()); y < static_cast<int>(faded.YMax()) && !halfRed; ++y)
            halfRed = NearColor(Pixel(x, y), Color{0.45f, 0.06f, 0.06f, 1});
    EXPECT_TRUE(halfRed);
    // Drawn at full alpha the sprite would have a red of 230 and be counted; at half it stays near
    // 115, under the limit of 160.
    EXPECT_EQ(RedIn(faded).first, 0);
}

TEST_F(InterfaceFrameTest, AColourTagColoursItsWordsAndTheRestKeepsTheLabelsColour) {
    // Green words with one red stretch, once on a line, once wrapped so that the stretch starts a line.
    const Rect oneLine{40, 170, 400, 60}, wrapped{40, 40, 260, 110};
    const auto label = [&](const std::string& name, Rect rect, bool wrap, float alpha) {
        auto& made = Place(*canvas, name, rect).Owner().AddComponent<engine::Text>();
        made.SetText("GREEN <color=#FF1E1E>REDRED</color>GREEN");
        made.SetFontSize(30);
        made.SetWordWrapping(wrap);
        made.SetColor({0.2f, 0.9f, 0.2f, alpha});
        return &made;
    };
    label("OneLine", oneLine, false, 1);
    label("Wrapped", wrapped, true, 1);
    Frame();
    Keep("colour-tag");

    const auto greenIn = [&](Rect rect) {
        int count = 0;
        for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x)
            for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
                const Color32 pixel = Pixel(x, y);
                // The label's green is about (51, 230, 51) and the tag's #FF1E1E is (255, 30, 30),
                // so a pixel can count as green or as red but never as both. Blended edge pixels
                // may count as neither.
                count += pixel.g > 160 && pixel.r < 90 ? 1 : 0;
            }
        return count;
    };
    for (const Rect rect : {oneLine, wrapped}) {
        const auto [red, left] = RedIn(rect);
        EXPECT_GT(red, 150) << "the stretch is red, not the label's green";
        EXPECT_GT(greenIn(rect), 300) << "the words around it keep the label's colour";
        // Only the single line has "GREEN " to the left of the stretch; in the wrapped label the
        // red begins a line, so its first column lies near the rect's left edge.
        if (rect == oneLine) {
            EXPECT_GT(left, static_cast<int>(rect.XMin()) + 60) << "after \"GREEN \"";
        }
    }
    // "REDREDGREEN" is one word: its green tail stays on the line of its red head.
    const Rect secondLineOfWrapped{wrapped.x, wrapped.y, wrapped.width, wrapped.height / 2 + 8};
    EXPECT_GT(RedIn(secondLineOfWrapped).first, 100);
    EXPECT_GT(greenIn(secondLineOfWrapped), 100);
}

TEST_F(InterfaceFrameTest, MasksClipAndGroupsFade) {
    const Color white = Color::White();
    engine::RectTransform& mask = Place(*canvas, "Mask", {200, 20, 50, 60});
    mask.Owner().AddComponent<engine::RectMask2D>();
    // Twice as wide as the mask that holds it.
    Place(mask, "Clipped", {0, 0, 100, 60}).Owner().AddComponent<engine::Image>().SetColor(white);
    engine::RectTransform& group = Place(*canvas, "Group", {20, 150, 60, 40});
    // The image below stays opaque white, so the grey of 0.5 expected of it can only come from the
    // group.
    group.Owner().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Place(group, "Faded", {0, 0, 60, 40}).Owner().AddComponent<engine::Image>().SetColor(white);
    Frame();
    Keep("masks");

    EXPECT_TRUE(Filled({200, 20, 50, 60}, white));
    // The frame's right side is at x = 252, which the image would cover up to 300 if the mask did
    // not cut it at 250.
    EXPECT_TRUE(BlackAround({200, 20, 50, 60}));
    EXPECT_TRUE(Filled({20, 150, 60, 40}, {0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(InterfaceFrameTest, ASlicedImageKeepsItsBorderAtItsOwnSize) {
    // 16 × 16: a 4-pixel red frame round a green middle.
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool border = x < 4 || y < 4 || x >= 12 || y >= 12;
            texture->SetPixel(x, y, border ? Color::Red() : Color::Green());
        }
    }
    // Point sampling keeps each texel's colour whole; blending would mix red and green where the
    // border meets the middle.
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->Apply();
    // The last argument gives the border, 4 pixels on each side, matching the red frame painted
    // above. The slicing depends on it, so the two must change together.
    auto sprite = engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
    auto& image = Place(*canvas, "Sliced", {40, 40, 160, 100}).Owner().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetType(engine::Image::Type::Sliced);
    Frame();
    Keep("sliced");

    // The frame stays 4 pixels wide however large the image: 10 pixels in is the middle already (stretched
    // whole, it would be 40 pixels of red).
    EXPECT_TRUE(NearColor(Pixel(41, 41), Color::Red()));
    EXPECT_TRUE(NearColor(Pixel(120, 42), Color::Red()));
    // The image spans x 40–200 and y 40–140. The points above test the corner and the bottom edge;
    // this one is 10 pixels from the left edge, and the next is at the centre.
    EXPECT_TRUE(NearColor(Pixel(50, 90), Color::Green()));
    EXPECT_TRUE(NearColor(Pixel(120, 90), Color::Green()));
}

}  // namespace
