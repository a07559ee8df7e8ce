// Long, regular binary tables, from a rule for each column.

#include <cmath>

#include "tools/content/tables/tables.h"

namespace content {
namespace {

/// The cells of a column: first those that are given, then each from the one before.
struct Series {
    static void Describe(engine::TypeBuilder<Series>& type);

    std::vector<double> first;
    double times = 1;
    double plus = 0;
    double most = HUGE_VAL;
    int digits = 0;  ///< If set, a cell is rounded to this many significant digits.
    int places = 0;  ///< After the point.
    std::string format = "{0}";
};
ENGINE_TYPE(Series, void, first, times, plus, most, digits, places, format);

std::string ToCell(double value, const Series& series) {
    if (series.digits > 0 && value >= 1) {
        const double unit = std::pow(10.0, std::floor(std::log10(value)) + 1 - series.digits);
        value = std::round(value / unit) * unit;
    }
    return engine::Format(series.format,
                          engine::ToText(value, engine::Format("F{0}", series.places)));
}

void ImportSeries(Source& source) {
    engine::Value rules = source.ReadYaml();
    const auto count = rules.Take("rows");
    if (!count) source.Fail(rules, "The table needs its number of 'rows'.");

    Sheet sheet({"Id"}, source.Origin(1));
    const int firstId = source.Read<int>(rules.Take("firstId").value_or(1));
    for (int row = 0; row < source.Read<int>(*count); ++row) sheet.Add(firstId + row);
    for (const auto& [column, rule] : MapOf(rules)) {
        const auto series = source.Read<Series>(rule);
        if (series.first.empty()) source.Fail(rule, "A column needs its 'first' cells.");
        sheet.columns.push_back(column);
        double value = 0;
        for (size_t i = 0; i < sheet.rows.size(); ++i) {
            value = i < series.first.size()
                        ? series.first[i]
                        : std::min(value * series.times + series.plus, series.most);
            sheet.rows[i].cells.push_back(ToCell(value, series));
        }
    }
    EmitRowTable(source, source.Id().substr(source.Folder().size()), sheet);
}

CONTENT_IMPORTER(".rows.yaml", ImportSeries);

}  // namespace
}  // namespace content
