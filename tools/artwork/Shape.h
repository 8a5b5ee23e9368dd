// Shapes as signed distance functions in pixel coordinates: the painter covers a pixel as far as
// its centre lies inside, which gives smooth edges without any font or vector library.
#pragma once

#include <functional>
#include <vector>

namespace brixo::art {

struct Vec {
    float X = 0;
    float Y = 0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.X + b.X, a.Y + b.Y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.X - b.X, a.Y - b.Y};
}
inline Vec operator*(Vec a, float f) {
    return {a.X * f, a.Y * f};
}
float Length(Vec v);
Vec Lerp(Vec a, Vec b, float t);

// An axis-aligned rectangle from (X0, Y0) to (X1, Y1).
struct Box {
    float X0 = 0;
    float Y0 = 0;
    float X1 = 0;
    float Y1 = 0;
};

// A region of the plane: Distance is negative inside, positive outside, in pixels; nothing
// outside Bounds is covered.
struct Shape {
    std::function<float(Vec)> Distance;
    Box Bounds;
};

Shape Circle(Vec centre, float radius);
Shape Ellipse(Vec centre, float radiusX, float radiusY);
// A rectangle with corners rounded by `radius`.
Shape RoundRect(float x, float y, float width, float height, float radius = 0);
// A line with round ends, `radius` wide on each side.
Shape Segment(Vec a, Vec b, float radius);
// Connected lines through the points with round joins and ends; one point gives a dot.
Shape Polyline(std::vector<Vec> points, float radius);
// The closed polygon through the points (even-odd filling).
Shape Polygon(std::vector<Vec> points);

Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// `a` without `b`.
Shape Subtract(Shape a, Shape b);
// The shape widened by `by` pixels on every side (negative narrows it).
Shape Grow(Shape shape, float by);
// The band `width` pixels wide around the shape's edge.
Shape Ring(Shape shape, float width);

// Points on an elliptic arc; angles in degrees, 0 to the right, 90 downwards.
std::vector<Vec> Arc(Vec centre, float radiusX, float radiusY, float fromDegrees, float toDegrees,
                     int steps = 24);
// A smooth curve through all points (Catmull-Rom), `steps` pieces between two points.
std::vector<Vec> Smooth(const std::vector<Vec>& points, int steps = 8);
// Appends `more` to `points`.
void Append(std::vector<Vec>& points, const std::vector<Vec>& more);

} // namespace brixo::art
