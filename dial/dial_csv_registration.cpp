#include "dial/dial_feature_registration.h"

void RegisterDialCsvFeature()
{
}
