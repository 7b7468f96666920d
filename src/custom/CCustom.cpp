#include "custom/CCustom.h"

#include "core/Globals.h"

std::vector<CCustom> customChords;

QString CCustom::Figure(int position) {
    static const char* const kFigures[kCustomInversions] = {"5/3", "6/3", "6/4", "7", "6/5", "4/3", "4/2"};
    if (position < 0 || position >= kCustomInversions)
        return QString();
    return QString::fromLatin1(kFigures[position]);
}

void CCustom::CreateName(int curMode) {
    const QString& symbol = FunctionNames(curMode, func_);
    name_ = func_ >= kFirstAugmentedSixth ? symbol : symbol + QLatin1Char(' ') + Figure(position_);
}
