// Filled in by the reader work.
#include "model/package_reader.h"
