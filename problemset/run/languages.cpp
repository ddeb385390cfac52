// Filled in by the languages work.
#include "run/languages.h"
