/*
 * Defines the single global measurement state, starting with the header's defaults.
 */
#include "core/mparameter.h"

mParameter_Type mParameter;
