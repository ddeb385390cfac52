// Filled in by the default validator work.
#include "check/default_validator.h"
