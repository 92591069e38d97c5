#pragma once

#include "campsite/core/campground.h"

#include <QString>

class QWidget;

/// "Print...": the camp ground on one page of the printer chosen in the print
/// dialog, as one job, with the campsite's file name (\a fileName, the name
/// alone) and the date in the footer line. Cancelling the dialog prints
/// nothing; failures throw Failure.
void printCampGround(QWidget* parent, const CampGround& campGround, const QString& fileName);
