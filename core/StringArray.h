#ifndef VEXEL_STRINGARRAY_H
#define VEXEL_STRINGARRAY_H
namespace Vexel {
void register_StringArrays();
}
#endif
