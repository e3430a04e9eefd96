#include "Registration.h"

#include <core/StringArray.h>
#include <geometry/GeometryRegister.h>
#include <vec/Vec3ArrayRegister.h>
#include <vec/Vec3Register.h>
#include <vectorize/BasicTypes.h>

namespace VexelHost {

void registerClassFamilies()
{
    Vexel::register_basicTypes();
    Vexel::register_StringArrays();
    Vexel::register_Vec3<unsigned char>();
    Vexel::register_Vec3<short>();
    Vexel::register_Vec3<int>();
    Vexel::register_Vec3<float>();
    Vexel::register_Vec3<double>();
    Vexel::register_Vec3Array<float>();
    Vexel::register_Vec3Array<double>();
    Vexel::register_Line<float>();
    Vexel::register_Line<double>();
    Vexel::register_Plane<float>();
    Vexel::register_Plane<double>();
    Vexel::register_Frustum<float>();
    Vexel::register_Frustum<double>();
}

} // namespace VexelHost
