#ifndef VEXFAULT_BASEEXCTRANSLATOR_H
#define VEXFAULT_BASEEXCTRANSLATOR_H

// The process-wide slot of the base exception translator: the object that
// relates Zid exception classes to Python exception types. Host modules
// define the translator type, create it, and store its address here; any
// module of the process reads it back. The slot owns nothing.

namespace Zid {
class BaseExc;
}

namespace Vexfault {

template <class BaseExcType>
class TypeTranslator;

// The translator stored last. Throws Zid::LogicExc while the slot is empty.
TypeTranslator<Zid::BaseExc>& baseExcTranslator();

// Stores the address, replacing the one before; null empties the slot.
void setBaseExcTranslator(TypeTranslator<Zid::BaseExc>* translator);

} // namespace Vexfault

#endif
