/*
 * Turns three optional members of an arena's JSON into scene objects. Build reads each through
 * Read into a plain record and hands it to a builder, which creates a root object, hangs children
 * under it with SceneChild, adds components and then fills in their fields. The parts do not
 * depend on each other. Only the weather reaches outside: it links itself into the given Global
 * and its atmosphere manager, so that manager has to be set before Build runs for the link to be
 * made.
 */
#include "match_presentation/StadiumAmbience.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "match/Global.h"
#include "match_presentation/AtmosphereManager.h"
#include "match_presentation/Comment.h"
#include "match_presentation/Commentator.h"
#include "match_presentation/GlitterManager.h"
#include "match_presentation/ScenePoints.h"
#include "match_presentation/StadiumProps.h"
#include "match_presentation/Weather.h"
#include "match_presentation/WeatherManager.h"

namespace courtrover {

namespace {

// Used both to turn seconds into samples and as the clips' playback rate; the two must agree for a
// clip to last as long as the arena says.
constexpr int kClipFrequency = 44100;

// One rain or snow emitter. With the defaults a drop covers 12 * 2 = 24 units at its start speed,
// and about 200 * 2 = 400 drops exist at once, for which BuildEmitter allows 401.
struct EmitterData {
    float rate = 200;
    float speed = 12;
    float lifetime = 2;
    // The box the drops start in, across the court.
    ScenePoint area{60, 36, 0};
    // Metres: a drop's width or a flake's diameter.
    float size = 0.05f;
    // A drop's length in sizes, drawn along its fall; 0 draws flakes facing the camera.
    float length = 0;
    // Red, green, blue and opacity.
    std::vector<float> color{1, 1, 1, 0.8f};
};
// The mapping from JSON works on the fields listed here, so a new field belongs both in the struct
// and in this list.
ENGINE_RECORD(EmitterData, rate, speed, lifetime, area, size, length, color);

// An absent emitter leaves the matching Weather reference empty, and an absent court colour leaves
// that material unset here.
struct WeatherData {
    std::optional<EmitterData> lightRain;
    std::optional<EmitterData> heavyRain;
    std::optional<EmitterData> lightSnow;
    std::optional<EmitterData> heavySnow;
    // The court's colours when wet with rain and under snow.
    std::optional<ScenePoint> lawnRain;
    std::optional<ScenePoint> lawnSnow;
    std::vector<ScenePoint> nightSpotLights;
    // Decides only whether Weather is given the NightLights object; the object and its spot lights
    // are created either way.
    bool nightLights = false;
};
ENGINE_RECORD(WeatherData, lightRain, heavyRain, lightSnow, heavySnow, lawnRain, lawnSnow, nightSpotLights,
              nightLights);

struct PalmData {
    ScenePoint position;
    int32_t startAngle = 0;
    ScenePoint distance;
    float speedFactor = 1;
};
ENGINE_RECORD(PalmData, position, startAngle, distance, speedFactor);

struct FlagData {
    ScenePoint position;
    int32_t startAngle = 0;
};
ENGINE_RECORD(FlagData, position, startAngle);

struct MarkerData {
    ScenePoint position;
    float animationHeight = 0.5f;
    float speed = 360;
};
ENGINE_RECORD(MarkerData, position, animationHeight, speed);

struct MoodAreaData {
    ScenePoint position;
    ScenePoint size{1, 1, 1};
};
ENGINE_RECORD(MoodAreaData, position, size);

struct WaterData {
    ScenePoint position;
    float waveFactor = 1;
    float waveBendSpeed = 1;
    float waveBendHeight = 0.2f;
};
ENGINE_RECORD(WaterData, position, waveFactor, waveBendSpeed, waveBendHeight);

// An empty list builds nothing of its kind, but the Props root is created even when all of them
// are empty.
struct PropsData {
    std::vector<PalmData> palms;
    std::vector<FlagData> flags;
    std::vector<MarkerData> markers;
    std::vector<MoodAreaData> moodAreas;
    std::vector<WaterData> water;
};
ENGINE_RECORD(PropsData, palms, flags, markers, moodAreas, water);

// kind picks the component class in AddComment. The other fields are copied onto that component
// unchanged, except the clip lengths, from which audio clips are created.
struct CommentData {
    std::string kind;
    CommenPriority priority = CommenPriority::Low;
    CommentReset resetEvent = CommentReset::OnHandle;
    int32_t chance = 100;
    float timeoutComply = 0;
    float timeoutHandle = 0;
    // Each clip's length in seconds.
    std::vector<float> clips;
};
ENGINE_RECORD(CommentData, kind, priority, resetEvent, chance, timeoutComply, timeoutHandle, clips);

struct CommentatorData {
    bool muted = true;
    std::vector<CommentData> comments;
};
ENGINE_RECORD(CommentatorData, muted, comments);

// A missing member gives nullopt, and its part of the stadium is skipped. Mapping problems in a
// present member are only logged, and the record is returned all the same, so one bad entry does
// not cost the arena the whole part.
template <class Record>
std::optional<Record> Read(const engine::Json& arena, const char* member) {
    if (!arena.contains(member)) return std::nullopt;
    engine::MappingProblems problems;
    Record record = engine::FromJson<Record>(arena[member], &problems);
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning(std::string("StadiumAmbience: ") + member + ": " + problem.ToString());
    return record;
}

// The result is opaque whatever the arena says: only the first three numbers count, and a missing
// one is 0, so {0.2} gives a dark red.
std::shared_ptr<engine::Material> CourtMaterial(std::string name, const ScenePoint& color) {
    auto material = std::make_shared<engine::Material>();
    material->name = std::move(name);
    const engine::Vector3 rgb = ToVector(color);
    material->SetColor({rgb.x, rgb.y, rgb.z, 1});
    return material;
}

// A round spot that fades to its rim: a flake as it is, a streak of rain when stretched along the fall.
std::shared_ptr<engine::Texture2D> SoftSpot() {
    constexpr int kSide = 16;
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
    texture->name = "SoftSpot";
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres mapped onto -1..1: x = 0 gives 0.5 / 16 * 2 - 1 = -0.9375, and x = 15
            // gives 0.9375, which keeps the spot symmetric.
            const float u = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            const float rim = engine::Mathf::Clamp01(1 - std::sqrt(u * u + v * v));
            // Doubling keeps the inner half of the radius opaque and fades the outer half: at
            // distance 0.75 rim is 0.25 and the opacity 0.5. Corners, farther out than 1, are
            // clamped to 0.
            texture->SetPixel(x, y, {1, 1, 1, engine::Mathf::Clamp01(rim * 2)});
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Material> ParticleMaterial(const char* name, const EmitterData& data,
                                                   const std::shared_ptr<engine::Texture2D>& spot) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    // A channel missing from the list is 1, opacity included: a list of three numbers draws
    // opaque, although the record's default list ends in 0.8.
    const auto channel = [&](size_t i, float otherwise) {
        return i < data.color.size() ? data.color[i] : otherwise;
    };
    material->SetColor({channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)});
    material->SetMainTexture(spot);
    return material;
}

// Drops fall from a box above the court along the emitter's forward axis, which points down: the shape's
// x runs along the court, its y across it and its z upwards (negative above the floor).
engine::Ref<engine::ParticleSystem> BuildEmitter(engine::Transform& parent, const char* name,
                                                 const std::optional<EmitterData>& data,
                                                 const std::shared_ptr<engine::Texture2D>& spot) {
    if (!data) return {};
    engine::SceneObject& object = SceneChild(parent, name);
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.Main().startLifetime = data->lifetime;
    particles.Main().startSpeed = data->speed;
    particles.Main().startSize = data->size;
    // In world space, drops already falling keep their path when the emitter is moved.
    particles.Main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Room for every drop of a full lifetime.
    particles.Main().maxParticles = static_cast<int>(std::ceil(data->rate * data->lifetime)) + 1;
    particles.Emission().rateOverTime = data->rate;
    particles.Shape().shapeType = engine::ParticleSystemShapeType::Box;
    particles.Shape().boxSize = ToVector(data->area);
    engine::ParticleSystem::RendererModule& look = particles.Renderer();
    look.material = ParticleMaterial(name, *data, spot);
    // One number picks the mode and scales the streak, so a length of 0 cannot be used for very
    // short streaks; it means flakes.
    look.renderMode = data->length > 0 ? engine::ParticleSystemRenderMode::Stretch
                                       : engine::ParticleSystemRenderMode::Billboard;
    look.lengthScale = data->length;
    return &particles;
}

void BuildWeather(const WeatherData& data, Global& global) {
    engine::SceneObject& root = engine::SceneObject::Create("Weather");
    auto& weather = root.AddComponent<Weather>();
    engine::Transform& parent = root.GetTransform();
    // The emitters share this texture, but each gets its own material because their colours may
    // differ.
    const std::shared_ptr<engine::Texture2D> spot = SoftSpot();
    weather.lightRainParticles = BuildEmitter(parent, "LightRain", data.lightRain, spot);
    weather.heavyRainParticles = BuildEmitter(parent, "HeavyRain", data.heavyRain, spot);
    weather.lightSnowParticles = BuildEmitter(parent, "LightSnow", data.lightSnow, spot);
    weather.heavySnowParticles = BuildEmitter(parent, "HeavySnow", data.heavySnow, spot);
    if (data.lawnRain) weather.lawnRain = CourtMaterial("CourtRain", *data.lawnRain);
    if (data.lawnSnow) weather.lawnSnow = CourtMaterial("CourtSnow", *data.lawnSnow);
    engine::SceneObject& lights = SceneChild(parent, "NightLights");
    if (data.nightLights) weather.nightLights = &lights.GetTransform();
    for (const ScenePoint& position : data.nightSpotLights)
        weather.nightSpotLights.emplace_back(
            &SceneChild(lights.GetTransform(), "SpotLight", position).GetTransform());
    global.weather = &weather;
    // With another kind of manager, or none, the cast gives null and only global.weather is set.
    if (auto* atmosphere = dynamic_cast<AtmosphereManager*>(global.atmosphereManager.Get()))
        atmosphere->weather = &weather;
}

// The stadium's mixer of the mood areas: its "reverbLevel" silent by default, full in the mood.
std::shared_ptr<engine::AudioMixer> MoodMixer() {
    auto mixer = engine::AudioMixer::Create("StadiumMood");
    // Exposed at the Default snapshot's level, so the mixer begins in that state. BuildProps finds
    // the other snapshot by the name "Mood", which must be spelled alike in both places.
    mixer->ExposeParameter("reverbLevel", -80);
    mixer->AddSnapshot("Default", {{"reverbLevel", -80}});
    mixer->AddSnapshot("Mood", {{"reverbLevel", 0}});
    return mixer;
}

void BuildProps(const PropsData& data) {
    engine::SceneObject& root = engine::SceneObject::Create("Props");
    engine::Transform& parent = root.GetTransform();
    for (const PalmData& palm : data.palms) {
        auto& wave = SceneChild(parent, "Palm", palm.position).AddComponent<PalmWave>();
        wave.startAngle = palm.startAngle;
        wave.distance = ToVector(palm.distance);
        wave.speedFactor = palm.speedFactor;
    }
    for (const FlagData& flag : data.flags)
        SceneChild(parent, "Flag", flag.position).AddComponent<FlagWave>().startAngle = flag.startAngle;
    for (const MarkerData& entry : data.markers) {
        auto& marker = SceneChild(parent, "Marker", entry.position).AddComponent<Marker>();
        marker.animationHeight = entry.animationHeight;
        marker.speed = entry.speed;
    }
    // All mood areas share one mixer. Without areas it is null, and the loop that dereferences it
    // has no rounds.
    const std::shared_ptr<engine::AudioMixer> mixer = data.moodAreas.empty() ? nullptr : MoodMixer();
    for (const MoodAreaData& area : data.moodAreas) {
        engine::SceneObject& object = SceneChild(parent, "MoodArea", area.position);
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.SetSize(ToVector(area.size));
        trigger.SetIsTrigger(true);
        auto& mood = object.AddComponent<MoodArea>();
        mood.audioMixer = mixer;
        mood.audioSnapshot = mixer->FindSnapshot("Mood");
    }
    for (const WaterData& water : data.water) {
        auto& surface = SceneChild(parent, "Water", water.position).AddComponent<WaterLevelProperties>();
        // Each surface gets a material of its own, so a change made to one leaves the other water
        // as it is.
        surface.material = std::make_shared<engine::Material>();
        surface.material->name = "Water";
        surface.waveFactor = water.waveFactor;
        surface.waveBendSpeed = water.waveBendSpeed;
        surface.waveBendHeight = water.waveBendHeight;
    }
}

// Names are matched exactly, capitals included, and an unknown one gives null, which the caller
// has to check. A new kind of comment needs a line here before an arena can use it.
Comment* AddComment(engine::SceneObject& object, const std::string& kind) {
    if (kind == "CommentFirst45") return &object.AddComponent<CommentFirst45>();
    if (kind == "CommentEnding") return &object.AddComponent<CommentEnding>();
    if (kind == "CommentEntertaining") return &object.AddComponent<CommentEntertaining>();
    if (kind == "CommentGoalless") return &object.AddComponent<CommentGoalless>();
    if (kind == "CommentJuggle") return &object.AddComponent<CommentJuggle>();
    if (kind == "CommentPenaltyArea") return &object.AddComponent<CommentPenaltyArea>();
    if (kind == "CommentGeneric") return &object.AddComponent<CommentGeneric>();
    if (kind == "CommentThrowInSuccess") return &object.AddComponent<CommentThrowInSuccess>();
    if (kind == "CommentThrowInFail") return &object.AddComponent<CommentThrowInFail>();
    return nullptr;
}

void BuildCommentator(const CommentatorData& data) {
    engine::SceneObject& root = engine::SceneObject::Create("Commentator");
    auto& commentator = root.AddComponent<Commentator>();
    commentator.Muted = data.muted;
    commentator.audioSource = &root.AddComponent<engine::AudioSource>();
    for (const CommentData& entry : data.comments) {
        engine::SceneObject& object = SceneChild(root.GetTransform(), entry.kind);
        Comment* comment = AddComment(object, entry.kind);
        if (!comment) {
            engine::Log::Warning("StadiumAmbience: commentator: no comment kind \"" + entry.kind + "\"");
            // The child was created before its kind was checked, so it is removed again; the
            // remaining comments are still built.
            engine::DestroyImmediate(object);
            continue;
        }
        comment->priority = entry.priority;
        comment->resetEvent = entry.resetEvent;
        comment->chance = entry.chance;
        comment->timeoutComply = entry.timeoutComply;
        comment->timeoutHandle = entry.timeoutHandle;
        // Clips are created from their lengths alone: 1.5 seconds give 1.5 * 44100 = 66150 samples
        // on one channel, with fractions of a sample dropped. The index in the name starts at 0
        // for each entry, so two entries of the same kind produce equal names.
        for (size_t i = 0; i < entry.clips.size(); ++i)
            comment->AudioClips.push_back(engine::AudioClip::Create(
                entry.kind + std::to_string(i), static_cast<int>(entry.clips[i] * kClipFrequency), 1,
                kClipFrequency));
    }
}

}  // namespace

void StadiumAmbience::Build(const engine::Json& arena, Global& global) {
    // Declared first so that it spans all three builders, which add components before filling in
    // their fields.
    engine::Engine::ConstructionScope building;
    if (const auto weather = Read<WeatherData>(arena, "weather")) BuildWeather(*weather, global);
    if (const auto props = Read<PropsData>(arena, "props")) BuildProps(*props);
    if (const auto commentator = Read<CommentatorData>(arena, "commentator")) BuildCommentator(*commentator);
}

// Needs no arena, and Build does not call it, so the templates have to be registered by a call of
// their own.
void StadiumAmbience::RegisterTemplates() {
    WeatherManager::RegisterTemplate();
    GlitterManager::RegisterTemplate();
}

}  // namespace courtrover
