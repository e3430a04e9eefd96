#include "Registration.h"

#include <boost/python/class.hpp>

#include <core/StringArray.h>
#include <geometry/GeometryRegister.h>
#include <matrix/MatrixRegister.h>
#include <rotation/RotationRegister.h>
#include <vec/VectorClassTable.h>
#include <vectorize/BasicTypes.h>

namespace VexelHost {

#define VEXEL_REGISTER_VALUE(folder, Family, BaseType, Name) Vexel::register_##Family<BaseType>();
#define VEXEL_REGISTER_ARRAY(folder, Family, BaseType) Vexel::register_##Family##Array<BaseType>();

void registerClassFamilies()
{
    Vexel::register_basicTypes();
    Vexel::register_StringArrays();
    VEXEL_VECTOR_CLASSES(VEXEL_REGISTER_VALUE, VEXEL_REGISTER_ARRAY)

    Vexel::register_Matrix33<float>();
    Vexel::register_Matrix33<double>();
    Vexel::register_Matrix44<float>();
    Vexel::register_Matrix44<double>();
    Vexel::register_M33Array<float>();
    Vexel::register_M33Array<double>();
    Vexel::register_M44Array<float>();
    Vexel::register_M44Array<double>();
    Vexel::register_Shear<float>();
    Vexel::register_Shear<double>();

    Vexel::register_Quat<float>();
    Vexel::register_Quat<double>();
    Vexel::register_QuatArray<float>();
    Vexel::register_QuatArray<double>();

    Vexel::register_Line<float>();
    Vexel::register_Line<double>();
    Vexel::register_Plane<float>();
    Vexel::register_Plane<double>();
    Vexel::register_Frustum<float>();
    Vexel::register_Frustum<double>();
}

} // namespace VexelHost
