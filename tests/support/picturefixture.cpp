#include "picturefixture.h"
