/*
 * Gives the physics tests a common fixture: an engine harness and helpers that create a scene
 * object, place it where a position is given, add its collider and return a reference for further
 * set-up. The objects live in the scene, not in the fixture, so a test that loops over cases
 * destroys them itself. Nothing moves until a test steps the harness.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathAssertions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TorusCollider.h"
#include "kit/EngineHarness.h"

namespace physics_test {

using engine::Vector3;

// A fresh engine per test with helpers that build the court's pieces.
class PhysicsTest : public testing::Test {
protected:
    testkit::EngineHarness harness;

    // One friction value serves as both static and dynamic friction; the combine modes keep the
    // defaults of PhysicMaterial.
    static std::shared_ptr<engine::PhysicMaterial> Material(const std::string& name, float bounciness,
                                                            float friction = 0.6f) {
        auto material = std::make_shared<engine::PhysicMaterial>(name);
        material->bounciness = bounciness;
        material->dynamicFriction = friction;
        material->staticFriction = friction;
        return material;
    }

    // Sets no position, so callers that need another height move the returned collider's
    // transform.
    engine::PlaneCollider& Floor(std::shared_ptr<engine::PhysicMaterial> material = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create("Floor");
        auto& floor = object.AddComponent<engine::PlaneCollider>();
        floor.SetSharedMaterial(std::move(material));
        return floor;
    }

    // The size is the full edge length: size 1 at x 5 spans 4.5 to 5.5. There is no Rigidbody
    // until the caller adds one.
    engine::BoxCollider& Box(const char* name, Vector3 position, Vector3 size) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // The major radius runs from the centre to the tube's core and the minor one is the tube's
    // own, so the ring reaches major + minor outwards and leaves a hole of major - minor.
    engine::TorusCollider& Ring(Vector3 position, float major = 0.75f, float minor = 0.02f) {
        engine::SceneObject& object = engine::SceneObject::Create("Ring");
        object.GetTransform().SetPosition(position);
        auto& ring = object.AddComponent<engine::TorusCollider>();
        ring.SetMajorRadius(major);
        ring.SetMinorRadius(minor);
        return ring;
    }

    // A dynamic ball of the match's size.
    engine::Rigidbody& Ball(
        Vector3 position, float radius = 0.35f,
        engine::CollisionDetectionMode mode = engine::CollisionDetectionMode::ContinuousDynamic) {
        engine::SceneObject& object = engine::SceneObject::Create("Ball");
        object.GetTransform().SetPosition(position);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        // The sphere is returned only indirectly: tests fetch it from the body with GetComponent.
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(0.6f);
        body.SetCollisionDetectionMode(mode);
        return body;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            harness.Step();
    }
};

}  // namespace physics_test
