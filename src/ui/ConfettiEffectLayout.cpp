// The confetti burst that celebrates a win or a prize: its pieces are small cards that turn through two
// frames as they fly, made by its particle system's live particles.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "ui/ConfettiEffect.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"
#include "ui/SpriteAtlasFrameAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr const char* kPieceTemplate = "ConfettiPiece";

// The node is built on the first call and lives until the program ends, so the reference stays
// valid and registration can pass the function itself instead of a finished node.
const Node& Piece() {
    static const Node piece =
        Node("ConfettiPiece", At(Anchor::Centre, {}, {26, 16}))
            .Picture(art::Flat(engine::Color::White()))
            .With<SpriteAtlasFrameAnimation>([](SpriteAtlasFrameAnimation& animation) {
                // The frame set is made once and shared by the pieces, however often this lambda
                // runs. Frames and Play are given the same prefix, so change the two together.
                static const auto frames = SpriteAtlasFrameAnimation::Frames(
                    "confetti_", {PlaceholderArt::Rounded(2.0f), PlaceholderArt::Rounded(6.0f)});
                animation.Play(frames, "confetti_", 8);
            });
    return piece;
}

}  // namespace

Node ConfettiEffect::Layout(std::string name, int pieces) {
    // A static's initialiser runs once, so laying out several bursts registers the name a single
    // time, and before the lookup of that name below.
    static const bool registered = [] {
        LayoutBuilder::RegisterTemplate(kPieceTemplate, &Piece);
        return true;
    }();
    (void)registered;
    return Node(std::move(name), Fill())
        .With<ConfettiEffect>([pieces](ConfettiEffect& effect) {
            effect.maxConfettiInstances = pieces;
            effect.frameAnimation = engine::Templates::Find(kPieceTemplate);
        })
        .Wire<ConfettiEffect>([](ConfettiEffect& effect, const NodeContext& node) {
            // Both parts are looked up by name, so these strings must match the names of the two
            // children below.
            effect.emitter = node.Part<engine::Transform>("ConfettiPieces");
            effect.particleSystem = node.Part<engine::ParticleSystem>("ConfettiParticles");
        })
        // Stopping the confetti clears away its pieces, and only them.
        .Child(Node("ConfettiPieces", Fill()))
        .Child(Node("ConfettiParticles", At(Anchor::Centre, {}, {10, 10}))
                   .With<engine::ParticleSystem>([pieces](engine::ParticleSystem& particles) {
                       auto& main = particles.Main();
                       main.playOnAwake = false;
                       main.loop = false;
                       // Emission lasts half a second, but a piece lives 1.6 to 2.4 seconds, so
                       // pieces are still flying long after the duration has passed.
                       main.duration = 0.5f;
                       main.startLifetime = {1.6f, 2.4f};
                       main.startSpeed = {260, 480};
                       main.startSize = {0.8f, 1.4f};
                       main.startColor = {palette::kGold, palette::kAccent};
                       main.gravityModifier = 45;
                       main.maxParticles = pieces;
                       auto& emission = particles.Emission();
                       // With no steady rate, the burst at time 0 is the sole source of pieces.
                       // Its count equals maxParticles; a lower limit would cut it short.
                       emission.rateOverTime = 0;
                       emission.bursts = {{.time = 0, .count = pieces}};
                       auto& shape = particles.Shape();
                       // Out in every direction across the screen, then down.
                       shape.shapeType = engine::ParticleSystemShapeType::Circle;
                       shape.radius = 20;
                   }));
}

}  // namespace courtrover
