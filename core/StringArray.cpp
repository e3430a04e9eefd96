#include "StringArray.h"
namespace Vexel {
void register_StringArrays() {}
}
