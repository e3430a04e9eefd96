#ifndef VEXEL_GEOMETRYCLASSNAMES_H
#define VEXEL_GEOMETRYCLASSNAMES_H

// The Python class names of the line, plane and frustum classes by element
// type; the text forms begin with them whatever the Python type of the
// object.

namespace Vexel {

template <class T>
struct GeometryClassNames;

template <>
struct GeometryClassNames<float>
{
    static constexpr const char* line = "Line3f";
    static constexpr const char* plane = "Plane3f";
    static constexpr const char* frustum = "Frustumf";
};

template <>
struct GeometryClassNames<double>
{
    static constexpr const char* line = "Line3d";
    static constexpr const char* plane = "Plane3d";
    static constexpr const char* frustum = "Frustumd";
};

} // namespace Vexel

#endif
