#ifndef VEXELHOST_CLASSTABLE_H
#define VEXELHOST_CLASSTABLE_H

// Every class the host module registers, in the order it creates them (a
// base class before the classes derived from it: the Vec3 classes before
// Color3c and Color3f; the grids of masks, comparison results and channel
// views before the color grids). One row a registration call:
//
//   CALL(call)                   Vexel::call, a family's registration
//                                function with its arguments
//   VEXEL_VECTOR_CLASSES(...)    the rows of the vector class table
//                                (vec/VectorClassTable.h), expanded by
//                                VECTOR_VALUE and VECTOR_ARRAY
//   VEXEL_BOX_CLASSES(...)       the rows of the box table
//                                (box/BoxClassTable.h): the values, then the
//                                arrays, expanded by BOX_VALUE and BOX_ARRAY
//
// A new family is its rows here and the #include of its registration
// header; host/ClassRegister.cpp needs no change.

#include <box/BoxRegister.h>
#include <color/ColorRegister.h>
#include <core/StringArray.h>
#include <functions/RandRegister.h>
#include <functions/FunctionsRegister.h>
#include <geometry/GeometryRegister.h>
#include <matrix/MatrixRegister.h>
#include <rotation/RotationRegister.h>
#include <vec/VectorClassTable.h>
#include <vectorize/BasicTypes.h>

#define VEXEL_HOST_CLASSES(CALL, VECTOR_VALUE, VECTOR_ARRAY, BOX_VALUE, BOX_ARRAY)                 \
    CALL(register_basicTypes())                                                                    \
    CALL(register_StringArrays())                                                                  \
    VEXEL_VECTOR_CLASSES(VECTOR_VALUE, VECTOR_ARRAY)                                               \
    CALL(register_Matrix<Veriv::Matrix33<float>>())                                                \
    CALL(register_Matrix<Veriv::Matrix33<double>>())                                               \
    CALL(register_Matrix<Veriv::Matrix44<float>>())                                                \
    CALL(register_Matrix<Veriv::Matrix44<double>>())                                               \
    CALL(register_MatrixArray<Veriv::Matrix33<float>>())                                           \
    CALL(register_MatrixArray<Veriv::Matrix33<double>>())                                          \
    CALL(register_MatrixArray<Veriv::Matrix44<float>>())                                           \
    CALL(register_MatrixArray<Veriv::Matrix44<double>>())                                          \
    CALL(register_Shear<float>())                                                                  \
    CALL(register_Shear<double>())                                                                 \
    VEXEL_BOX_CLASSES(BOX_VALUE)                                                                   \
    VEXEL_BOX_CLASSES(BOX_ARRAY)                                                                   \
    CALL(register_Quat<float>())                                                                   \
    CALL(register_Quat<double>())                                                                  \
    CALL(register_QuatArray<float>())                                                              \
    CALL(register_QuatArray<double>())                                                             \
    CALL(register_Line<float>())                                                                   \
    CALL(register_Line<double>())                                                                  \
    CALL(register_Plane<float>())                                                                  \
    CALL(register_Plane<double>())                                                                 \
    CALL(register_Frustum<float>())                                                                \
    CALL(register_Frustum<double>())                                                               \
    CALL(register_functions())                                                                     \
    CALL(register_Rand32())                                                                        \
    CALL(register_Rand48())                                                                        \
    CALL(register_Color3<unsigned char>())                                                         \
    CALL(register_Color3<float>())                                                                 \
    CALL(register_Color4<unsigned char>())                                                         \
    CALL(register_Color4<float>())                                                                 \
    CALL(register_Color3Array<unsigned char>())                                                    \
    CALL(register_Color3Array<float>())                                                            \
    CALL(register_Color4Array<unsigned char>())                                                    \
    CALL(register_Color4Array<float>())                                                            \
    CALL(FixedArray2D<int>::register_("IntArray2D", "Fixed length 2d array of int"))               \
    CALL(FixedArray2D<unsigned char>::register_("UnsignedCharArray2D",                             \
                                                "Fixed length 2d array of unsigned char"))         \
    CALL(FixedArray2D<float>::register_("FloatArray2D", "Fixed length 2d array of float"))         \
    CALL(register_Color4Array2D<unsigned char>())                                                  \
    CALL(register_Color4Array2D<float>())

#endif
