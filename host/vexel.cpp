// The extension module `vexel`: creates every class family of the library
// in one Python module and maps the library's exceptions to Python classes.

#include <boost/python.hpp>

#include <core/OverloadFront.h>

#include "ClassHardening.h"
#include "ExceptionClasses.h"
#include "OverloadDispatchFronts.h"
#include "ClassRegister.h"
#include "ThreadEndGuards.h"
#include "WorkerPoolInstall.h"

#include <stdexcept>

BOOST_PYTHON_MODULE(vexel)
{
    // Docstrings are the library's own texts, without generated signatures.
    boost::python::docstring_options docstrings(true, false, false);
    boost::python::scope().attr("__doc__") =
        "The Veriv math types (vectors, matrices, boxes, colors, Euler angles, quaternions, lines, "
        "planes, frustums, shears, random numbers) for Python, with fixed-length arrays of every "
        "type whose arithmetic runs element by element as tasks.";

    try
    {
        VexelHost::registerExceptionClasses();
        VexelHost::registerClasses();
        Vexel::putQueuedFronts();
        VexelHost::guardCallsAgainstThreadEnd(boost::python::scope());
        // Last of all that puts callables before overloads: it seals them.
        VexelHost::putOverloadDispatchFronts(boost::python::scope());
        VexelHost::hardenClasses(boost::python::scope());
        VexelHost::installWorkerPool();
    }
    catch (const std::exception& failed)
    {
        // Python 3.11 reports a failed initialization without the error's
        // text (a rule of the fronts broken, ...).
        PySys_FormatStderr("vexel: %s\n", failed.what());
        throw;
    }
    catch (const boost::python::error_already_set&)
    {
        // The same for a Python error a step has set.
#if PY_VERSION_HEX >= 0x030C0000
        PyObject* raised = PyErr_GetRaisedException();
        if (raised)
            PySys_FormatStderr("vexel: %S\n", raised);
        PyErr_SetRaisedException(raised);
#else
        PyObject *type, *value, *trace;
        PyErr_Fetch(&type, &value, &trace);
        PyErr_NormalizeException(&type, &value, &trace);
        if (value)
            PySys_FormatStderr("vexel: %S\n", value);
        PyErr_Restore(type, value, trace);
#endif
        throw;
    }
}
