// The extension module `vexel`: creates every class family of the library
// in one Python module and maps the library's exceptions to Python classes.

#include <boost/python.hpp>

#include "ClassHardening.h"
#include "ExceptionClasses.h"
#include "Registration.h"

BOOST_PYTHON_MODULE(vexel)
{
    // Docstrings are the library's own texts, without generated signatures.
    boost::python::docstring_options docstrings(true, false, false);

    VexelHost::registerExceptionClasses();
    VexelHost::registerClassFamilies();
    VexelHost::hardenClasses(boost::python::scope());
}
