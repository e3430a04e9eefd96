#ifndef VEXEL_OPERATIONFUNCTORS_H
#define VEXEL_OPERATIONFUNCTORS_H

// Every element kernel of the vectorized operators.

#include "ArithmeticFunctors.h"
#include "ComparisonFunctors.h"
#include "DivisorCheck.h"
#include "InPlaceFunctors.h"

#endif
