/*
 * Gives each Vec3 class its Python name by fully specializing pythonClassName per component type;
 * these non-inline definitions must exist only once in the program.
 */
#include "VecClassName.h"

namespace Vexel {

template <>
const char* pythonClassName<Veriv::Vec3<unsigned char>>()
{
    return "V3c";
}

template <>
const char* pythonClassName<Veriv::Vec3<short>>()
{
    return "V3s";
}

template <>
const char* pythonClassName<Veriv::Vec3<int>>()
{
    return "V3i";
}

template <>
const char* pythonClassName<Veriv::Vec3<float>>()
{
    return "V3f";
}

template <>
const char* pythonClassName<Veriv::Vec3<double>>()
{
    return "V3d";
}

} // namespace Vexel
