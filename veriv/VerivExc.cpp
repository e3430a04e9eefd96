#include "VerivExc.h"

namespace Veriv {

// Out-of-line destructors anchor the type information in this library, so
// every module of the process catches the same types.
NullVecExc::~NullVecExc() noexcept = default;
IntVecNormalizeExc::~IntVecNormalizeExc() noexcept = default;
SingMatrixExc::~SingMatrixExc() noexcept = default;
ZeroScaleExc::~ZeroScaleExc() noexcept = default;

} // namespace Veriv
