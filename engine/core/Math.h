#pragma once

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3, Vector3) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    friend bool operator==(Quaternion, Quaternion) = default;
};

// A linear RGBA colour, each channel 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(Color, Color) = default;
};

} // namespace engine
