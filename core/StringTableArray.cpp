// The array of string indices, whose whole member set the library exports:
// its registration, under the class name below, is called by none of the
// module's rows (the string arrays are made from their own).

#include "FixedArrayRegister.h"
#include "StringArray.h"

namespace Vexel {

template <>
const char* FixedArray<StringTableIndex>::name()
{
    return "StringTableArray";
}

template class FixedArray<StringTableIndex>;
template struct FixedArrayDefaultValue<StringTableIndex>;

} // namespace Vexel
