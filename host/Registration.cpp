/*
 * Registers the bound classes and functions by calling each family's registration function in one
 * fixed sequence. Two macros turn the rows of the vector class table into such calls; the other
 * families are mostly listed by hand, once per element type. The order matters where a class names
 * another as its base, because Boost.Python needs the base's class object to exist when the
 * derived class is made.
 */
#include "Registration.h"

#include <boost/python/class.hpp>

#include <box/BoxRegister.h>
#include <color/ColorRegister.h>
#include <core/StringArray.h>
#include <functions/RandRegister.h>
#include <functions/RegisterFunctions.h>
#include <geometry/GeometryRegister.h>
#include <matrix/MatrixRegister.h>
#include <rotation/RotationRegister.h>
#include <vec/VectorClassTable.h>
#include <vectorize/BasicTypes.h>

namespace VexelHost {

// Family and BaseType alone form the call: Vec3 with float gives Vexel::register_Vec3<float>().
// The folder and Name arguments are accepted but unused.
#define VEXEL_REGISTER_VALUE(folder, Family, BaseType, Name) Vexel::register_##Family<BaseType>();
#define VEXEL_REGISTER_ARRAY(folder, Family, BaseType) Vexel::register_##Family##Array<BaseType>();

namespace {

// After the Vec3 classes, which Color3c and Color3f derive from. The grids
// of masks, comparison results and channel views before the color grids.
void registerColorClasses()
{
    Vexel::register_Color3<unsigned char>();
    Vexel::register_Color3<float>();
    Vexel::register_Color4<unsigned char>();
    Vexel::register_Color4<float>();
    Vexel::register_Color3Array<unsigned char>();
    Vexel::register_Color3Array<float>();
    Vexel::register_Color4Array<unsigned char>();
    Vexel::register_Color4Array<float>();
    Vexel::FixedArray2D<int>::register_("IntArray2D", "Fixed length 2d array of int");
    Vexel::FixedArray2D<unsigned char>::register_("UnsignedCharArray2D", "Fixed length 2d array of unsigned char");
    Vexel::FixedArray2D<float>::register_("FloatArray2D", "Fixed length 2d array of float");
    Vexel::register_Color4Array2D<unsigned char>();
    Vexel::register_Color4Array2D<float>();
}

} // namespace

void registerClassFamilies()
{
    Vexel::register_basicTypes();
    Vexel::register_StringArrays();
    // No semicolon follows, since each expanded row brings its own.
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

    VEXEL_BOX_CLASSES(VEXEL_REGISTER_BOX_VALUE)
    VEXEL_BOX_CLASSES(VEXEL_REGISTER_BOX_ARRAY)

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

    Vexel::register_functions();
    Vexel::register_Rand32();
    Vexel::register_Rand48();
    // Stays after the vector table above, which registers the Vec3 bases that Color3 needs.
    registerColorClasses();
}

} // namespace VexelHost
