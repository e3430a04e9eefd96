/*
 * Keeps one file-local pointer, null until a translator is stored; the setter overwrites it and
 * the getter tests it before handing out a reference.
 */
#include "BaseExcTranslator.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexfault {

namespace {
TypeTranslator<Zid::BaseExc>* s_baseExcTranslator = nullptr;
} // namespace

TypeTranslator<Zid::BaseExc>& baseExcTranslator()
{
    if (!s_baseExcTranslator)
        Zid::throwExc<Zid::LogicExc>("No base exception translator has been stored");
    return *s_baseExcTranslator;
}

void setBaseExcTranslator(TypeTranslator<Zid::BaseExc>* translator)
{
    s_baseExcTranslator = translator;
}

} // namespace Vexfault
