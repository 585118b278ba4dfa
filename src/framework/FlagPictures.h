#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace courtrover {

// Flag pictures drawn from short descriptions at load, so the build carries no picture per flag. A line is a
// code, a layout of bands and shapes laid over them, all on a 3:2 flag:
//
//     CODE h|v COLOUR... [SHAPE:COLOUR[:INNER]]...
//
// "h" lays the colours as equal bands from top to bottom, "v" from the hoist to the fly; a colour given twice
// in a row makes a band twice as wide. Colours are six hexadecimal digits (RRGGBB). The shapes, drawn in
// order over the bands: "disc", "star" and "diamond" in the middle; "plus" (a centred cross), "cross" (a
// cross shifted to the hoist) and "saltire" (both diagonals), each with an optional narrower inner colour;
// "canton" (the upper hoist quarter), "triangle" (from the hoist to the middle), "hoist" (a band along the
// hoist) and "diagonal" (a band from the lower hoist to the upper fly corner).
class FlagPictures {
public:
    static constexpr int kWidth = 36;
    static constexpr int kHeight = 24;
    // A design that cannot be read draws in this plain colour instead.
    static constexpr const char* kFallbackColour = "C8C8C8";

    // One sprite per line, in order, named by the line's code, all cut from one shared texture. A line whose
    // design cannot be read still gets its sprite, plain grey, and the line goes to `problems`.
    static std::vector<std::shared_ptr<engine::Sprite>> Draw(const std::vector<std::string>& lines,
                                                             std::vector<std::string>* problems = nullptr);
};

}  // namespace courtrover
