// Signed distance shapes and their combinations.
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace brixo::art {
namespace {

float Dot(Vec a, Vec b) {
    return a.X * b.X + a.Y * b.Y;
}

// Adds one pixel of margin beyond the radii, so that the soft edge pixels still fall inside the
// bounds.
Box Around(Vec centre, float rx, float ry) {
    return {centre.X - rx - 1, centre.Y - ry - 1, centre.X + rx + 1, centre.Y + ry + 1};
}

Box Merge(Box a, Box b) {
    return {std::min(a.X0, b.X0), std::min(a.Y0, b.Y0), std::max(a.X1, b.X1), std::max(a.Y1, b.Y1)};
}

Box PointsBox(const std::vector<Vec>& points, float margin) {
    // Starts as an inverted box, so the first Merge takes the first point's coordinates exactly.
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec p : points)
        box = Merge(box, {p.X, p.Y, p.X, p.Y});
    return {box.X0 - margin, box.Y0 - margin, box.X1 + margin, box.Y1 + margin};
}

// Projects p onto ab with t clamped to 0..1, which gives the closest point on the segment. A
// zero-length segment falls back to the distance from a. For p (2, 1), a (0, 0) and b (4, 0): t =
// 0.5, the closest point is (2, 0) and the distance is 1.
float SegmentDistance(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.f, 1.f) : 0;
    return Length(p - (a + ab * t));
}

} // namespace

float Length(Vec v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y);
}
Vec Lerp(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}

Shape Circle(Vec centre, float radius) {
    // The exact distance, negative inside.
    return {[=](Vec p) { return Length(p - centre) - radius; }, Around(centre, radius, radius)};
}

Shape Ellipse(Vec centre, float radiusX, float radiusY) {
    // A close approximation of the true distance that is exact on the axes.
    return {[=](Vec p) {
                const Vec q = p - centre;
                // k0 is the length of q after scaling the ellipse to the unit circle, and k1 is
                // the length of the same point scaled once more by the radii. For radii 4 and 2
                // and q = (6, 0): k0 = 1.5, k1 = 0.375, and the result is 1.5 × 0.5 / 0.375 = 2,
                // which is the true distance.
                const float k0 = Length({q.X / radiusX, q.Y / radiusY});
                const float k1 = Length({q.X / (radiusX * radiusX), q.Y / (radiusY * radiusY)});
                // At the exact centre k1 is 0. The depth is then taken as the smaller radius,
                // which avoids dividing by zero.
                if (k1 == 0)
                    return -std::min(radiusX, radiusY);
                return k0 * (k0 - 1) / k1;
            },
            Around(centre, radiusX, radiusY)};
}

Shape RoundRect(float x, float y, float width, float height, float radius) {
    const Vec centre{x + width / 2, y + height / 2};
    // The corners are the inner box, shrunk by radius on every side and then grown back by the
    // radius. The min term makes points inside negative.
    const Vec half{width / 2 - radius, height / 2 - radius};
    return {[=](Vec p) {
                const Vec q{std::abs(p.X - centre.X) - half.X, std::abs(p.Y - centre.Y) - half.Y};
                const float outside = Length({std::max(q.X, 0.f), std::max(q.Y, 0.f)});
                return outside + std::min(std::max(q.X, q.Y), 0.f) - radius;
            },
            {x - 1, y - 1, x + width + 1, y + height + 1}};
}

Shape Segment(Vec a, Vec b, float radius) {
    return Polyline({a, b}, radius);
}

Shape Polyline(std::vector<Vec> points, float radius) {
    const Box bounds = PointsBox(points, radius + 1);
    // The bounds are taken before the points are moved into the lambda. The list needs at least
    // one point, because the search starts from the distance to the first point, which is also
    // what makes a single point a dot.
    return {[points = std::move(points), radius](Vec p) {
                float best = Length(p - points.front());
                for (size_t i = 1; i < points.size(); ++i)
                    best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
                return best - radius;
            },
            bounds};
}

Shape Polygon(std::vector<Vec> points) {
    const Box bounds = PointsBox(points, 1);
    return {[points = std::move(points)](Vec p) {
                // Keeps the smallest squared distance to any edge and takes the square root only
                // once, at the end.
                float best = Dot(p - points[0], p - points[0]);
                float sign = 1;
                // j trails i, so the first pass checks the closing edge from the last point back
                // to the first.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vec e = points[j] - points[i];
                    const Vec w = p - points[i];
                    const Vec b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
                    best = std::min(best, Dot(b, b));
                    const bool c1 = p.Y >= points[i].Y;
                    const bool c2 = p.Y < points[j].Y;
                    const bool c3 = e.X * w.Y > e.Y * w.X;
                    // Flips the sign each time the edge crosses the horizontal through p on one
                    // side of it. An odd number of flips means p is inside, so the distance
                    // becomes negative.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                        sign = -sign;
                }
                return sign * std::sqrt(best);
            },
            bounds};
}

Shape Union(Shape a, Shape b) {
    const Box bounds = Merge(a.Bounds, b.Bounds);
    return {[a = std::move(a.Distance), b = std::move(b.Distance)](Vec p) {
                // The nearer of the two surfaces, so a point is inside the result if it is inside
                // either shape.
                return std::min(a(p), b(p));
            },
            bounds};
}

Shape Intersect(Shape a, Shape b) {
    // The overlap of the two boxes, since the result can only cover points that lie in both.
    const Box bounds{std::max(a.Bounds.X0, b.Bounds.X0), std::max(a.Bounds.Y0, b.Bounds.Y0),
                     std::min(a.Bounds.X1, b.Bounds.X1), std::min(a.Bounds.Y1, b.Bounds.Y1)};
    return {[a = std::move(a.Distance), b = std::move(b.Distance)](Vec p) {
                return std::max(a(p), b(p));
            },
            bounds};
}

Shape Subtract(Shape a, Shape b) {
    const Box bounds = a.Bounds;
    return {[a = std::move(a.Distance), b = std::move(b.Distance)](Vec p) {
                // Inverting b's sign makes the inside of b count as outside. The bounds stay a's,
                // since the result never leaves a.
                return std::max(a(p), -b(p));
            },
            bounds};
}

Shape Grow(Shape shape, float by) {
    // Only a positive `by` widens the bounds. A negative one narrows the shape, which then still
    // fits inside the old box.
    const Box bounds{shape.Bounds.X0 - std::max(by, 0.f), shape.Bounds.Y0 - std::max(by, 0.f),
                     shape.Bounds.X1 + std::max(by, 0.f), shape.Bounds.Y1 + std::max(by, 0.f)};
    return {[d = std::move(shape.Distance), by](Vec p) { return d(p) - by; }, bounds};
}

Shape Ring(Shape shape, float width) {
    const Box bounds = shape.Bounds;
    return {[d = std::move(shape.Distance), width](Vec p) {
                // The band is centred at depth −width / 2, so it lies just inside the original
                // edge. With width 2, a depth of −1 gives −1, while depths of 0 and −2 give 0.
                // That is why the original bounds still hold.
                return std::abs(d(p) + width / 2) - width / 2;
            },
            bounds};
}

std::vector<Vec> Arc(Vec centre, float radiusX, float radiusY, float fromDegrees, float toDegrees,
                     int steps) {
    std::vector<Vec> points;
    // Returns steps + 1 points, both ends included, so steps must be above 0. From 0 to 90 with 2
    // steps gives the points at 0, 45 and 90 degrees.
    for (int i = 0; i <= steps; ++i) {
        const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                                static_cast<float>(steps);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        points.push_back(
            {centre.X + radiusX * std::cos(radians), centre.Y + radiusY * std::sin(radians)});
    }
    return points;
}

std::vector<Vec> Smooth(const std::vector<Vec>& points, int steps) {
    // With fewer than three points there is no curve to fit, so a copy of the points is returned.
    if (points.size() < 3)
        return points;
    std::vector<Vec> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last points stand in for the neighbours missing at the ends.
        const Vec p0 = points[i == 0 ? 0 : i - 1];
        const Vec p1 = points[i];
        const Vec p2 = points[i + 1];
        const Vec p3 = points[std::min(i + 2, points.size() - 1)];
        // t runs from 0 up to just below 1, and at t = 0 the formula gives exactly p1, so the
        // curve passes through every point. n points give (n − 1) × steps + 1 points: 4 points at
        // 6 steps give 19.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float t2 = t * t;
            const float t3 = t2 * t;
            curve.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                             (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                            0.5f);
        }
    }
    curve.push_back(points.back());
    return curve;
}

void Append(std::vector<Vec>& points, const std::vector<Vec>& more) {
    points.insert(points.end(), more.begin(), more.end());
}

} // namespace brixo::art
