/*
 * Checks matrices built from a position, a rotation and a scale, then projections, element layout
 * and product order. One table of placements and one of points feed most of the placement tests,
 * so a new row there is run through products, inverses, determinants and decomposition alike.
 * Quaternions serve as the independent reference for what a matrix should do to a point.
 * PlacementProduct is held to a stricter standard than the rest: its results are compared bit for
 * bit with sums written out in the test.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "MathAssertions.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

// The angles are in degrees, as Quaternion::Euler takes them. A negative scale component mirrors
// the placement.
struct Placement {
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale;
};

const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, 45, 60}, {2, 3, 0.5f}},
    {{0, -7, 0}, {300, 10, 200}, {0.25f, 0.25f, 0.25f}},
    {{5, 5, 5}, {15, 250, 80}, {-1, 2, 1}},  // mirrored
};

// The origin isolates the translation, since scale and rotation leave it where it is.
const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-10, 4, 0.1f}};

Matrix4x4 ToMatrix(const Placement& p) {
    return Matrix4x4::TRS(p.position, Quaternion::Euler(p.eulerAngles), p.scale);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = ToMatrix(p);
        const Quaternion rotation = Quaternion::Euler(p.eulerAngles);
        for (const Vector3& point : kPoints) {
            const Vector3 expected = rotation * Vector3::Scale(p.scale, point) + p.position;
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected, 1e-4f)) << p.eulerAngles << point;
            EXPECT_TRUE(Near(m.MultiplyPoint(point), expected, 1e-4f)) << p.eulerAngles << point;
            // A vector has no position, so the expected value leaves out p.position.
            EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(p.scale, point), 1e-4f));
        }
    }
}

// Element by element, bit for bit (so a zero's sign counts); any NaN stands for another, as the compiler
// may swap the operands of a product, which picks the NaN passed on.
::testing::AssertionResult SameBits(const Matrix4x4& actual, const Matrix4x4& expected) {
    for (int i = 0; i < 16; ++i) {
        if (std::isnan(actual[i]) && std::isnan(expected[i])) continue;
        if (std::bit_cast<uint32_t>(actual[i]) != std::bit_cast<uint32_t>(expected[i]))
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual[i] << " instead of " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

// The placement product written out element by element, in the order of the general product's sums.
Matrix4x4 ElementwisePlacementProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 p;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The order of the additions is part of the contract, because float addition is not
            // associative and another grouping could change the last bit.
            float sum = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column);
            // The last row of b is taken as 0, 0, 0, 1, so a's translation enters the fourth
            // column alone. Adding a(row, 3) * 0 to the other columns would not be neutral: it
            // turns a sum of -0 into +0, and an infinite translation into NaN.
            if (column == 3) sum += a(row, 3);
            p(row, column) = sum;
        }
    }
    // The loops fill three rows, so the zeros in the rest of the last row come from the default
    // matrix.
    p.m33 = 1;
    return p;
}

TEST(Matrix4x4, PlacementProductHasTheBitsOfTheElementwiseSums) {
    std::vector<Matrix4x4> placements;
    for (const Placement& p : kPlacements)
        placements.push_back(ToMatrix(p));
    // Exact zeros of both signs, sums that cancel to zero, and an element that is no number: the product's
    // last row stays 0, 0, 0, 1 whatever the columns hold.
    Matrix4x4 signedZeros = Matrix4x4::Scale({-1, 1, -0.0f});
    signedZeros.m03 = -0.0f;
    signedZeros.m12 = -0.0f;
    placements.push_back(signedZeros);
    Matrix4x4 cancelling = Matrix4x4::TRS({1, -1, 0}, Quaternion::Euler(0, 180, 0), {1, 1, 1});
    // With these elements, the product of the matrix with itself cancels in m13: (-1) * (-1) from
    // the second column plus the translation -1 gives 0.
    cancelling.m01 = 1;
    cancelling.m11 = -1;
    placements.push_back(cancelling);
    // Infinity times one of the zero elements gives NaN, so the products hold NaNs beyond the one
    // set in m22.
    Matrix4x4 overflowing = Matrix4x4::Translate({std::numeric_limits<float>::infinity(), 0, 1e30f});
    overflowing.m22 = std::numeric_limits<float>::quiet_NaN();
    placements.push_back(overflowing);
    // The product is not commutative, so the loops cover both orders of each pair, and each
    // placement with itself.
    for (size_t i = 0; i < placements.size(); ++i) {
        for (size_t j = 0; j < placements.size(); ++j) {
            const Matrix4x4 product = Matrix4x4::PlacementProduct(placements[i], placements[j]);
            EXPECT_TRUE(SameBits(product, ElementwisePlacementProduct(placements[i], placements[j])))
                << i << " * " << j;
        }
    }
    // Worked out at compile time it is the same.
    constexpr Matrix4x4 a{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 2, 0}, {3, -0.0f, 4, 1}};
    constexpr Matrix4x4 b{{0.5f, 0, -0.0f, 0}, {0, 0.25f, 0, 0}, {0.1f, 0, 0.3f, 0}, {-3, 7, 0.7f, 1}};
    // Declaring the result constexpr forces evaluation by the compiler. Should the function take
    // another path at run time, both paths have to agree to the bit.
    constexpr Matrix4x4 atCompileTime = Matrix4x4::PlacementProduct(a, b);
    EXPECT_TRUE(SameBits(atCompileTime, Matrix4x4::PlacementProduct(a, b)));
}

TEST(Matrix4x4, InverseOfTrsUndoesIt) {
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = ToMatrix(p);
        const Matrix4x4 inverse = m.Inverse();
        // Both orders are checked, so the result has to be a left and a right inverse.
        EXPECT_EQ(m * inverse, Matrix4x4::Identity()) << p.eulerAngles;
        EXPECT_EQ(inverse * m, Matrix4x4::Identity()) << p.eulerAngles;
        for (const Vector3& point : kPoints) {
            EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point, 1e-4f))
                << p.eulerAngles;
        }
    }
}

TEST(Matrix4x4, InverseOfAProjectionAndOfASingularMatrix) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_EQ(projection * projection.Inverse(), Matrix4x4::Identity());
    // A scale of 0 on y flattens space and has no inverse. The zero matrix is the result that
    // callers can test for.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, DeterminantOfTrsIsTheScaleVolume) {
    for (const Placement& p : kPlacements) {
        // Rotation and translation do not change volume, so the product of the scales is left: 2 *
        // 3 * 0.5 = 3 for the third placement. The mirrored one gives -2.
        EXPECT_NEAR(ToMatrix(p).Determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-4f) << p.eulerAngles;
    }
}

TEST(Matrix4x4, RotationAndLossyScaleRebuildTheTrs) {
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = ToMatrix(p);
        EXPECT_EQ(Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale()), m) << p.eulerAngles;
        // A mirroring can be split into rotation and scale in several ways, as flipping another
        // axis and turning to match gives the same matrix. For a negative x scale only the rebuilt
        // matrix is therefore compared, not the parts.
        if (p.scale.x > 0) {
            EXPECT_TRUE(SameRotation(m.Rotation(), Quaternion::Euler(p.eulerAngles))) << p.eulerAngles;
            EXPECT_TRUE(Near(m.LossyScale(), p.scale, 1e-5f)) << p.eulerAngles;
        }
    }
}

TEST(Matrix4x4, FieldsAreRowColumnStoredColumnByColumn) {
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(m.m03, 1);
    EXPECT_EQ(m.m13, 2);
    EXPECT_EQ(m.m23, 3);
    // The flat index is column * 4 + row: 12 is row 0 of column 3, and 7 below is row 3 of column
    // 1.
    EXPECT_EQ(m[12], 1);
    EXPECT_EQ(m(1, 3), 2);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
    m.SetRow(3, {4, 5, 6, 7});
    EXPECT_EQ(m.m30, 4);
    EXPECT_EQ(m[7], 5);
    m.SetColumn(1, {8, 9, 10, 11});
    EXPECT_EQ(m.m21, 10);
    EXPECT_EQ(m.Transpose().m12, 10);
}

TEST(Matrix4x4, ProductsApplyTheRightOperandFirst) {
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // The point first moves to (0, 0, 5), and the yaw then swings +z to +x. In the other order the
    // origin would stay put during the turn and end at (0, 0, 5).
    const Matrix4x4 moveThenTurn = Matrix4x4::Rotate(turn) * Matrix4x4::Translate({0, 0, 5});
    EXPECT_TRUE(Near(moveThenTurn.MultiplyPoint(Vector3::Zero()), Vector3(5, 0, 0)));
    const Vector4 point = moveThenTurn * Vector4(0, 0, 0, 1);
    EXPECT_EQ(point, Vector4(5, 0, 0, 1));
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheClipRange) {
    // The view looks along -z, so points in front have a negative z. The near plane lands on -1
    // and the far plane on 1 after the division by w.
    const Matrix4x4 m = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_NEAR(m.MultiplyPoint({0, 0, -1}).z, -1, 1e-5f);
    EXPECT_NEAR(m.MultiplyPoint({0, 0, -100}).z, 1, 1e-4f);
    // With a 90 degree vertical view, the top edge at depth d is at height d; aspect 2 doubles the width.
    EXPECT_TRUE(Near(m.MultiplyPoint({20, 10, -10}), Vector3(1, 1, m.MultiplyPoint({0, 0, -10}).z), 1e-5f));

    // The box from 0 to 200 by 0 to 100 maps to -1..1 on each axis, and z = 0 is the middle of its
    // depth range, so it stays 0.
    const Matrix4x4 ortho = Matrix4x4::Ortho(0, 200, 0, 100, -1, 1);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({200, 100, 0}), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, 0}), Vector3(-1, -1, 0)));
}

}  // namespace
}  // namespace engine
