#include "gammaplot/core/simulatornetlist.h"
