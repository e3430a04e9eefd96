#include "ExceptionClasses.h"

#include "TypeTranslator.h"

#include <boost/python.hpp>

#include <translator/BaseExcTranslator.h>
#include <veriv/VerivExc.h>
#include <zid/ZidExc.h>

#include <string>

namespace bp = boost::python;

namespace VexelHost {

namespace {

using BaseExcTranslator = Vexfault::TypeTranslator<Zid::BaseExc>;

// The translator lives as long as the process: Python raises its classes
// until the very end, so it is never destroyed.
BaseExcTranslator* s_translator = nullptr;

void translateBaseExc(const Zid::BaseExc& e) { s_translator->translate(e); }

// Creates "vexel.<name>" in the current module with the given bases.
PyObject* newExceptionClass(const char* name, PyObject* bases)
{
    const std::string qualifiedName = std::string("vexel.") + name;
    PyObject* pythonClass = PyErr_NewException(qualifiedName.c_str(), bases, nullptr);
    if (!pythonClass)
        bp::throw_error_already_set();
    bp::object owner{bp::handle<>(pythonClass)};
    bp::scope().attr(name) = owner;
    return pythonClass;
}

// Adds the Python class of Exc, derived from the class made for Base and,
// when given, from a builtin Python exception class.
template <class Exc, class Base>
void add(const char* name, PyObject* builtinBase = nullptr)
{
    bp::object base{bp::handle<>(bp::borrowed(s_translator->registeredClass<Base>()))};
    const bp::tuple bases = builtinBase
                                ? bp::make_tuple(base, bp::object(bp::handle<>(bp::borrowed(builtinBase))))
                                : bp::make_tuple(base);
    s_translator->registerClass<Exc, Base>(newExceptionClass(name, bases.ptr()));
}

} // namespace

void registerExceptionClasses()
{
    s_translator = new BaseExcTranslator(newExceptionClass("BaseExc", PyExc_Exception));

    add<Zid::ArgExc, Zid::BaseExc>("ArgExc", PyExc_ValueError);
    add<Zid::LogicExc, Zid::BaseExc>("LogicExc", PyExc_RuntimeError);
    add<Zid::NoImplExc, Zid::BaseExc>("NoImplExc", PyExc_NotImplementedError);
    add<Zid::MathExc, Zid::BaseExc>("MathExc", PyExc_ArithmeticError);
    add<Zid::DivzeroExc, Zid::MathExc>("DivzeroExc", PyExc_ZeroDivisionError);
    add<Zid::OverflowExc, Zid::MathExc>("OverflowExc", PyExc_OverflowError);
    add<Zid::InvalidFpOpExc, Zid::MathExc>("InvalidFpOpExc");
    add<Veriv::NullVecExc, Zid::MathExc>("NullVecExc");
    add<Veriv::IntVecNormalizeExc, Zid::MathExc>("IntVecNormalizeExc");
    add<Veriv::SingMatrixExc, Zid::MathExc>("SingMatrixExc");
    add<Veriv::ZeroScaleExc, Zid::MathExc>("ZeroScaleExc");

    Vexfault::setBaseExcTranslator(s_translator);
    bp::register_exception_translator<Zid::BaseExc>(&translateBaseExc);
}

} // namespace VexelHost
