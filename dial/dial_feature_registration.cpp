/*
 * Registers the dial panel, CSV and print hook groups, in that order.
 */
#include "dial/dial_feature_registration.h"

void RegisterDialFeatures()
{
    RegisterDialPanelFeature();
    RegisterDialCsvFeature();
    RegisterDialPrintFeature();
}
