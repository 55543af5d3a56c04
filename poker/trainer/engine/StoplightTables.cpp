/*
 * Turns a paytable family into a ready engine object. The constant table kRows gives each listed
 * family a classifier and its values, and a compile-time index maps the family's number to its
 * row, so a lookup is one array read. Make then turns the row's classifier tag into a C++ type
 * through a switch and builds the matching StoplightTable, whose constructor checks the number of
 * values. A new family needs a row here; a new classifier needs a case in Make as well.
 */
#include "poker/trainer/engine/StoplightTables.h"

#include "poker/trainer/engine/Classifiers.h"
#include "poker/trainer/engine/F8.h"
#include "poker/trainer/engine/StoplightTable.h"

namespace Common::Stoplight {

namespace {

using Classifier = StoplightTables::Classifier;
using Poker::GameFamily;
using Row = StoplightTables::Row;
// Has to be constexpr because kRows is built at compile time and calls through this name. The
// values in a row follow the classifier's category order, not their size: getEV multiplies value j
// by the count of category j. So 250 comes after 400 in the F2SF0 row, and 20 comes after 1000 in
// F200SF1. Two swapped values would still compile and pass the length check, yet change the
// expected values.
constexpr auto Scale = StoplightTables::Scale;
constexpr auto Single = StoplightTables::Single;

// Family, table, classifier, values in category order (Classifiers.h, F8.h).
constexpr Row kRows[] = {
    {GameFamily::F0SF0, "F0SF0", Classifier::F0, Scale({0, 5, 10, 15, 20, 30, 45, 125, 250, 4000})},
    {GameFamily::F0SF1, "F0SF1", Classifier::F0, Scale({0, 5, 10, 15, 20, 25, 45, 125, 250, 4000})},
    {GameFamily::F0SF2, "F0SF2", Classifier::F0, Scale({0, 5, 10, 15, 20, 30, 40, 125, 250, 4000})},
    {GameFamily::F0SF3, "F0SF3", Classifier::F0, Scale({0, 5, 10, 15, 20, 25, 40, 125, 250, 4000})},
    {GameFamily::F0SF4, "F0SF4", Classifier::F0, Scale({0, 5, 10, 15, 20, 25, 35, 125, 250, 4000})},
    {GameFamily::F0SF5, "F0SF5", Classifier::F0, Scale({0, 5, 10, 15, 20, 25, 30, 125, 250, 4000})},
    {GameFamily::F2SF0, "F2SF0", Classifier::F0, Scale({0, 5, 5, 15, 20, 30, 45, 400, 250, 4000})},
    {GameFamily::F2SF1, "F2SF1", Classifier::F0, Scale({0, 5, 5, 15, 20, 30, 40, 400, 250, 4000})},
    {GameFamily::F2SF2, "F2SF2", Classifier::F0, Scale({0, 5, 5, 15, 20, 25, 40, 400, 250, 4000})},
    {GameFamily::F2SF3, "F2SF3", Classifier::F0, Scale({0, 5, 5, 15, 20, 25, 35, 400, 250, 4000})},
    {GameFamily::F2SF4, "F2SF4", Classifier::F0, Scale({0, 5, 5, 15, 20, 25, 30, 400, 250, 4000})},
    {GameFamily::F2SF5, "F2SF5", Classifier::F0, Scale({0, 5, 5, 15, 20, 25, 45, 400, 250, 4000})},
    {GameFamily::F182SF1, "F182SF1", Classifier::F0, Single({0, 5, 5, 15, 20, 30, 40, 827.922, 250, 4000})},
    {GameFamily::F182SF2, "F182SF2", Classifier::F0, Single({0, 5, 5, 15, 20, 25, 40, 827.922, 250, 4000})},
    {GameFamily::F182SF3, "F182SF3", Classifier::F0, Single({0, 5, 5, 15, 20, 25, 35, 827.922, 250, 4000})},
    {GameFamily::F182SF4, "F182SF4", Classifier::F0, Single({0, 5, 5, 15, 20, 25, 30, 827.922, 250, 4000})},
    {GameFamily::F170SF0, "F170SF0", Classifier::F170, Scale({0, 5, 10, 15, 20, 30, 45, 236, 250, 4000})},
    {GameFamily::F170SF3, "F170SF3", Classifier::F170, Scale({0, 5, 10, 15, 20, 25, 40, 235, 250, 4000})},
    {GameFamily::F1SF0, "F1SF0", Classifier::F1, Scale({0, 5, 10, 15, 20, 25, 40, 125, 200, 400, 250, 4000})},
    {GameFamily::F1SF1, "F1SF1", Classifier::F1, Scale({0, 5, 10, 15, 20, 25, 35, 125, 200, 400, 250, 4000})},
    {GameFamily::F1SF2, "F1SF2", Classifier::F1, Scale({0, 5, 10, 15, 20, 25, 30, 125, 200, 400, 250, 4000})},
    {GameFamily::F3SF0, "F3SF0", Classifier::F1, Scale({0, 5, 5, 15, 25, 35, 50, 250, 400, 800, 250, 4000})},
    {GameFamily::F3SF1, "F3SF1", Classifier::F1, Scale({0, 5, 5, 15, 25, 35, 45, 250, 400, 800, 250, 4000})},
    {GameFamily::F3SF2, "F3SF2", Classifier::F1, Scale({0, 5, 5, 15, 25, 30, 45, 250, 400, 800, 250, 4000})},
    {GameFamily::F3SF3, "F3SF3", Classifier::F1, Scale({0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 250, 4000})},
    {GameFamily::F3SF4, "F3SF4", Classifier::F1, Scale({0, 5, 5, 15, 20, 25, 40, 250, 400, 800, 250, 4000})},
    {GameFamily::F3SF6, "F3SF6", Classifier::F1, Scale({0, 5, 5, 15, 25, 30, 50, 250, 400, 800, 250, 4000})},
    {GameFamily::F3SF7, "F3SF7", Classifier::F1, Scale({0, 5, 5, 15, 20, 25, 45, 250, 400, 800, 250, 4000})},
    {GameFamily::F112SF0, "F112SF0", Classifier::F1, Scale({0, 5, 5, 15, 20, 25, 45, 250, 600, 1200, 500, 4000})},
    {GameFamily::F112SF1, "F112SF1", Classifier::F1, Scale({0, 5, 5, 15, 20, 25, 40, 250, 600, 1200, 500, 4000})},
    {GameFamily::F112SF2, "F112SF2", Classifier::F1, Scale({0, 5, 5, 15, 20, 25, 35, 250, 600, 1200, 500, 4000})},
    {GameFamily::F183SF1, "F183SF1", Classifier::F1,
     Single({0, 5, 5, 15, 25, 35, 45, 677.922, 827.922, 1227.922, 250, 4000})},
    {GameFamily::F183SF2, "F183SF2", Classifier::F1,
     Single({0, 5, 5, 15, 25, 30, 45, 677.922, 827.922, 1227.922, 250, 4000})},
    {GameFamily::F183SF3, "F183SF3", Classifier::F1,
     Single({0, 5, 5, 15, 20, 30, 45, 677.922, 827.922, 1227.922, 250, 4000})},
    {GameFamily::F181SF0, "F181SF0", Classifier::F1,
     Scale({0, 5, 5, 15, 20, 25, 40, 552.922, 627.922, 827.922, 250, 4000})},
    {GameFamily::F181SF1, "F181SF1", Classifier::F1,
     Single({0, 5, 10, 15, 20, 25, 35, 552.922, 627.922, 827.922, 250, 4000})},
    {GameFamily::F171SF0, "F171SF0", Classifier::F171, Scale({0, 5, 10, 15, 20, 25, 40, 230, 300, 500, 250, 4000})},
    {GameFamily::F171SF1, "F171SF1", Classifier::F171, Scale({0, 5, 10, 15, 20, 25, 35, 225, 300, 500, 250, 4000})},
    {GameFamily::F173SF1, "F173SF1", Classifier::F171, Scale({0, 5, 5, 15, 25, 35, 45, 275, 400, 800, 250, 4000})},
    {GameFamily::F173SF2, "F173SF2", Classifier::F171, Scale({0, 5, 5, 15, 25, 30, 45, 275, 400, 800, 250, 4000})},
    {GameFamily::F17112SF1, "F17112SF1", Classifier::F171, Scale({0, 5, 5, 15, 20, 25, 40, 250, 600, 1200, 500, 4000})},
    {GameFamily::F17112SF2, "F17112SF2", Classifier::F171, Scale({0, 5, 5, 15, 20, 25, 35, 250, 500, 1000, 500, 4000})},
    {GameFamily::F17112SF3, "F17112SF3", Classifier::F171, Scale({0, 5, 5, 15, 20, 25, 30, 250, 600, 1200, 500, 4000})},
    {GameFamily::F4SF0, "F4SF0", Classifier::F4, Scale({0, 5, 5, 15, 20, 30, 50, 250, 400, 800, 800, 2000, 250, 4000})},
    {GameFamily::F4SF1, "F4SF1", Classifier::F4, Scale({0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 800, 2000, 250, 4000})},
    {GameFamily::F4SF2, "F4SF2", Classifier::F4, Scale({0, 5, 5, 15, 20, 25, 45, 250, 400, 800, 800, 2000, 250, 4000})},
    {GameFamily::F4SF3, "F4SF3", Classifier::F4, Scale({0, 5, 5, 15, 20, 25, 40, 250, 400, 800, 800, 2000, 250, 4000})},
    {GameFamily::F4SF4, "F4SF4", Classifier::F4, Scale({0, 5, 5, 15, 20, 25, 35, 250, 400, 800, 800, 2000, 250, 4000})},
    {GameFamily::F4SF5, "F4SF5", Classifier::F4, Scale({0, 5, 5, 15, 20, 25, 30, 250, 400, 800, 800, 2000, 250, 4000})},
    {GameFamily::F184SF1, "F184SF1", Classifier::F4,
     Single({0, 5, 5, 15, 20, 30, 45, 677.922, 827.922, 1227.922, 1227.922, 2427.922, 250, 4000})},
    {GameFamily::F184SF2, "F184SF2", Classifier::F4,
     Single({0, 5, 5, 15, 20, 25, 45, 677.922, 827.922, 1227.922, 1227.922, 2427.922, 250, 4000})},
    {GameFamily::F184SF3, "F184SF3", Classifier::F4,
     Single({0, 5, 5, 15, 20, 25, 40, 677.922, 827.922, 1227.922, 1227.922, 2427.922, 250, 4000})},
    {GameFamily::F184SF4, "F184SF4", Classifier::F4,
     Single({0, 5, 5, 15, 20, 25, 35, 677.922, 827.922, 1227.922, 1227.922, 2427.922, 250, 4000})},
    {GameFamily::F187SF0, "F187SF0", Classifier::F4,
     Single({0, 5, 5, 10, 20, 35, 45, 677.922, 827.922, 1227.922, 2427.922, 4427.922, 250, 4000})},
    {GameFamily::F187SF1, "F187SF1", Classifier::F4,
     Single({0, 5, 5, 10, 20, 30, 45, 677.922, 827.922, 1227.922, 2427.922, 4427.922, 250, 4000})},
    {GameFamily::F187SF2, "F187SF2", Classifier::F4,
     Single({0, 5, 5, 10, 20, 25, 45, 677.922, 827.922, 1227.922, 2427.922, 4427.922, 250, 4000})},
    {GameFamily::F7SF0, "F7SF0", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 35, 45, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF0_400800, "F7SF0", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 35, 45, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF1, "F7SF1", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 30, 45, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF1_400800, "F7SF1", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 30, 45, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF2, "F7SF2", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 25, 45, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF2_400800, "F7SF2", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 25, 45, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF3, "F7SF3", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 25, 40, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF3_400800, "F7SF3", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 25, 40, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF5, "F7SF5", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 30, 40, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F7SF4, "F7SF4", Classifier::F4,
     Scale({0, 5, 5, 10, 20, 25, 35, 250, 400, 800, 2000, 4000, 250, 4000})},
    {GameFamily::F174SF1, "F174SF0", Classifier::F174,
     Scale({0, 5, 5, 15, 20, 30, 45, 260, 400, 1000, 1000, 2000, 250, 4000})},
    {GameFamily::F174SF2, "F174SF1", Classifier::F174,
     Scale({0, 5, 5, 15, 20, 25, 45, 250, 400, 1000, 1000, 2000, 250, 4000})},
    {GameFamily::F177SF1, "F177SF1", Classifier::F174,
     Scale({0, 5, 5, 15, 20, 30, 45, 250, 400, 1000, 2000, 4000, 250, 4000})},
    {GameFamily::F177SF2, "F177SF2", Classifier::F174,
     Scale({0, 5, 5, 15, 20, 25, 45, 260, 400, 1000, 2000, 4000, 250, 4000})},
    {GameFamily::F200SF1, "F200SF1", Classifier::F200,
     Scale({0, 5, 10, 15, 20, 35, 45, 125, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F200SF3, "F200SF3", Classifier::F200,
     Scale({0, 5, 10, 15, 20, 30, 40, 125, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F200SF5, "F200SF5", Classifier::F200,
     Scale({0, 5, 10, 15, 20, 25, 35, 125, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F202SF1, "F202SF1", Classifier::F200, Scale({0, 5, 5, 15, 20, 35, 40, 400, 750, 20, 300, 2000, 4000})},
    {GameFamily::F202SF3, "F202SF3", Classifier::F200,
     Scale({0, 5, 5, 15, 20, 25, 40, 400, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F201SF1, "F201SF1", Classifier::F201,
     Scale({0, 5, 10, 15, 20, 30, 35, 125, 200, 400, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F201SF2, "F201SF2", Classifier::F201,
     Scale({0, 5, 10, 15, 20, 25, 30, 125, 200, 400, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F201SF200, "F201SF200", Classifier::F201,
     Scale({0, 5, 10, 15, 20, 25, 30, 125, 200, 400, 1000, 20, 285, 2000, 4000})},
    {GameFamily::F203SF2, "F203SF2", Classifier::F201,
     Scale({0, 5, 5, 15, 25, 35, 45, 250, 400, 800, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F203SF7, "F203SF2", Classifier::F201,
     Scale({0, 5, 5, 15, 25, 35, 45, 250, 400, 800, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F203SF3, "F203SF3", Classifier::F201,
     Scale({0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F203SF700, "F203SF700", Classifier::F201,
     Scale({0, 5, 5, 15, 20, 25, 45, 250, 400, 800, 1000, 20, 200, 2000, 4000})},
    {GameFamily::F204SF2, "F204SF2", Classifier::F204,
     Scale({0, 5, 5, 15, 20, 30, 45, 250, 400, 800, 800, 2000, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F204SF3, "F204SF3", Classifier::F204,
     Scale({0, 5, 5, 15, 20, 25, 40, 250, 400, 800, 800, 2000, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F204SF4, "F204SF4", Classifier::F204,
     Scale({0, 5, 5, 15, 20, 25, 35, 250, 400, 800, 800, 2000, 1000, 20, 250, 2000, 4000})},
    {GameFamily::F204SF5, "F204SF5", Classifier::F204,
     Scale({0, 5, 5, 15, 20, 25, 30, 250, 400, 800, 800, 2000, 1000, 20, 225, 2000, 4000})},
    {GameFamily::F204SF200, "F204SF200", Classifier::F204,
     Scale({0, 5, 5, 15, 20, 25, 45, 250, 400, 800, 800, 2000, 1000, 20, 300, 2000, 4000})},
    {GameFamily::F207SF1, "F207SF1", Classifier::F204,
     Scale({0, 5, 5, 10, 20, 30, 45, 250, 400, 800, 2000, 4000, 1000, 20, 250, 2000, 4000})},
    {GameFamily::F207SF2, "F207SF2", Classifier::F204,
     Scale({0, 5, 5, 10, 20, 25, 45, 250, 400, 800, 2000, 4000, 1000, 20, 250, 2000, 4000})},
    {GameFamily::F207SF3, "F207SF3", Classifier::F204,
     Scale({0, 5, 5, 10, 20, 25, 40, 250, 400, 800, 2000, 4000, 1000, 20, 200, 2000, 4000})},
    {GameFamily::F207SF4, "F207SF4", Classifier::F204,
     Scale({0, 5, 5, 10, 20, 25, 35, 250, 400, 800, 2000, 4000, 1000, 20, 175, 2000, 4000})},
    {GameFamily::F8SF0, "F8SF0", Classifier::F8, Scale({0, 5, 5, 10, 15, 25, 35, 100, 250, 500, 1000, 4000})},
    {GameFamily::F9SF0, "F9SF0", Classifier::F9, Scale({0, 5, 10, 10, 15, 25, 45, 75, 125, 1000, 4000})},
    {GameFamily::F9SF1, "F9SF1", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 50, 80, 125, 1000, 4000})},
    {GameFamily::F9SF2, "F9SF2", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 45, 75, 125, 1000, 4000})},
    {GameFamily::F9SF3, "F9SF3", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 50, 60, 100, 1000, 4000})},
    {GameFamily::F9SF4, "F9SF4", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 45, 60, 100, 1000, 4000})},
    {GameFamily::F9SF5, "F9SF5", Classifier::F9, Scale({0, 5, 10, 10, 15, 20, 65, 80, 125, 1000, 4000})},
    {GameFamily::F9SF6, "F9SF6", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 40, 50, 100, 1000, 4000})},
    {GameFamily::F9SF7, "F9SF7", Classifier::F9, Scale({0, 5, 10, 10, 15, 20, 50, 75, 125, 1000, 4000})},
    {GameFamily::F9SF8, "F9SF8", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 55, 75, 125, 1000, 4000})},
    {GameFamily::F9SF9, "F9SF9", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 45, 75, 125, 1000, 4000})},
    {GameFamily::F9SF11, "F9SF11", Classifier::F9, Scale({0, 5, 10, 15, 20, 20, 45, 55, 100, 1000, 4000})},
    {GameFamily::F10SF0, "F10SF0", Classifier::F10,
     Scale({0, 5, 5, 15, 20, 20, 45, 100, 200, 400, 125, 1000, 2000, 4000})},
    {GameFamily::F10SF1, "F10SF1", Classifier::F10,
     Scale({0, 5, 5, 15, 15, 20, 65, 100, 200, 400, 125, 1000, 2000, 4000})},
    {GameFamily::F10SF2, "F10SF2", Classifier::F10,
     Scale({0, 5, 5, 15, 15, 20, 50, 100, 200, 400, 125, 1000, 2000, 4000})},
    {GameFamily::F10SF3, "F10SF3", Classifier::F10,
     Scale({0, 5, 5, 10, 15, 20, 60, 100, 200, 400, 125, 1000, 2000, 4000})},
    {GameFamily::F10SF4, "F10SF4", Classifier::F10,
     Scale({0, 5, 5, 10, 15, 20, 50, 100, 200, 400, 125, 1000, 2000, 4000})},
    {GameFamily::F1810SF0, "F1810SF0", Classifier::F1810,
     Scale(
         {0, 5, 5, 15, 20, 20, 447.922, 45, 100, 527.922, 200, 627.922, 400, 827.922, 125, 1427.922, 2427.922, 4000})},
    {GameFamily::F1810SF1, "F1810SF1", Classifier::F1810,
     Single(
         {0, 5, 5, 15, 15, 20, 447.922, 65, 100, 527.922, 200, 627.922, 400, 827.922, 125, 1427.922, 2427.922, 4000})},
    {GameFamily::F1810SF2, "F1810SF2", Classifier::F1810,
     Single(
         {0, 5, 5, 15, 15, 20, 447.922, 50, 100, 527.922, 200, 627.922, 400, 827.922, 125, 1427.922, 2427.922, 4000})},
    {GameFamily::F189SF1, "F189SF1", Classifier::F189,
     Scale({0, 5, 10, 15, 20, 20, 447.922, 50, 80, 507.922, 80, 507.922, 80, 507.922, 125, 1427.922, 1427.922, 4000})},
    {GameFamily::F189SF2, "F189SF2", Classifier::F189,
     Scale(
         {0, 5, 5, 15, 20, 20, 447.922, 45, 100, 527.922, 200, 627.922, 400, 827.922, 125, 1427.922, 2427.922, 4000})},
};

// The row of each family value, -1 for none.
constexpr std::array<int, Poker::kGameFamilyCount> MakeIndex() {
  std::array<int, Poker::kGameFamilyCount> index{};
  // The marker is -1 and not 0 because 0 is a real position, that of the F0SF0 row.
  index.fill(-1);
  // Stores each row's position under its family's number. The six F0SF rows take positions 0 to 5,
  // so F2SF0 gets 6 and F170SF0 gets 16. If a family had two rows, the later one would win without
  // any message. A family number outside the array would stop the build, since an out-of-range
  // access is not allowed in a constant expression.
  for (size_t i = 0; i < std::size(kRows); ++i) index[static_cast<size_t>(kRows[i].family)] = static_cast<int>(i);
  return index;
}
// Computed at compile time, so it is ready before any run-time initialisation of static objects,
// and inserting or moving rows needs no change here.
constexpr std::array<int, Poker::kGameFamilyCount> kIndex = MakeIndex();

// Joins the run-time row to the compile-time classifier: each C gives a separate StoplightTable
// class with its own static classification, returned through the common base. Deleting through
// that base pointer works because Stoplight has a virtual destructor.
template <class C>
std::unique_ptr<Stoplight> MakeTable(const Row& row) {
  // The object keeps the name and the span of values it is given and does not copy the numbers, so
  // the row has to outlive it. Rows of kRows do, as they last for the whole program; a row built
  // on the stack would not. The constructor throws std::logic_error when the number of values
  // differs from the classifier's kNumCats, so a row of the wrong length shows up only when its
  // table is first made, not when the program is built.
  return std::make_unique<StoplightTable<C>>(row.table, row.payScale.view());
}

}  // namespace

// A view of the constant table in its written order, valid for the whole run. Several rows can
// carry the same table name, as F7SF0 and F7SF0_400800 do, so the family and not the name
// identifies a row.
std::span<const Row> StoplightTables::Rows() { return kRows; }

// Answers nullptr in two cases: the value is not a game family, or it is one without a row.
// Otherwise the pointer leads into kRows itself, so it can be kept for the whole run and passed to
// Make.
const Row* StoplightTables::Find(Poker::GameFamily family) {
  // Has to come first, because the value becomes an unchecked array index in the next step.
  if (!Poker::IsGameFamily(family)) return nullptr;
  const int row = kIndex[static_cast<size_t>(family)];
  return row < 0 ? nullptr : &kRows[row];
}

// Builds a new object at each call and hands its ownership to the caller; nothing is cached here.
// Rows that share a classifier differ only in their values: F0SF0 and F2SF0 both become
// StoplightTable<F0>, and the draws of a hand are counted alike for both. Only the third value (10
// against 5) and the eighth (125 against 400) then pull their expected values apart.
std::unique_ptr<Stoplight> StoplightTables::Make(const Row& row) {
  // The case labels are tags of StoplightTables::Classifier, while the template arguments are the
  // classifier classes of the same names, so each pair must match by hand. There is no default
  // label, which lets compilers that check enumeration switches warn about a tag without a case.
  switch (row.classifier) {
    case Classifier::F0:
      return MakeTable<F0>(row);
    // Its rows have ten values, like those of F0, so the length check in the StoplightTable
    // constructor cannot tell the two apart. A row tagged with the wrong one would build and grade
    // hands by the other classifier's categories.
    case Classifier::F170:
      return MakeTable<F170>(row);
    case Classifier::F1:
      return MakeTable<F1>(row);
    // Rows of F1, F171 and F8 all have twelve values, so here too the length check does not notice
    // a mixed-up tag.
    case Classifier::F171:
      return MakeTable<F171>(row);
    case Classifier::F4:
      return MakeTable<F4>(row);
    // Fourteen values in a row go with F4, F174 and F10 alike. Only the tag decides which of them
    // reads the values: F4SF1 and F174SF1 agree in their first seven values but belong to
    // different classifiers.
    case Classifier::F174:
      return MakeTable<F174>(row);
    // The lengths 13, 15 and 17 of the F200, F201 and F204 rows occur with no other classifier, so
    // a wrong tag on one of these rows is caught by the constructor's exception.
    case Classifier::F200:
      return MakeTable<F200>(row);
    case Classifier::F201:
      return MakeTable<F201>(row);
    case Classifier::F204:
      return MakeTable<F204>(row);
    case Classifier::F8:
      return MakeTable<F8>(row);
    case Classifier::F9:
      return MakeTable<F9>(row);
    case Classifier::F10:
      return MakeTable<F10>(row);
    // F1810 and F189 rows have 18 values, exactly kMaxCategories, the width of a count row in
    // Stoplight. A classifier with more categories would need that constant raised first, or its
    // counts would run past the row.
    case Classifier::F1810:
      return MakeTable<F1810>(row);
    case Classifier::F189:
      return MakeTable<F189>(row);
  }
  // Reached only when the tag matches no case. Throwing keeps callers from getting an empty
  // pointer, which StoplightBinding would take for a family without a table.
  throw std::logic_error("StoplightTables: unknown classifier");
}

}  // namespace Common::Stoplight
