#include "gammaplot/core/optimisationsettings.h"
