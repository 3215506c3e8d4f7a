#pragma once
// The member names of parameter settings in every JSON form (node files,
// undo records, the run parameters the plug-in reads). They are written here
// once: the editor's settings classes, the prototype builder and the
// plug-in's node model all use these.
namespace settingsKey {
// Every type.
inline constexpr char Type[] = "type";
inline constexpr char Id[] = "id";
inline constexpr char Caption[] = "caption";
inline constexpr char Tooltip[] = "tooltip";
inline constexpr char Checkable[] = "checkable";
inline constexpr char Checked[] = "checked";

inline constexpr char BooleanDefault[] = "bool_def";

inline constexpr char IntegerDefault[] = "int_def";
inline constexpr char IntegerMinimum[] = "int_min";
inline constexpr char IntegerMaximum[] = "int_max";
inline constexpr char IntegerStep[] = "int_inc";
inline constexpr char IntegerUnits[] = "int_units";
inline constexpr char IntegerSpecialValue[] = "int_spec";

inline constexpr char DecimalDefault[] = "dbl_def";
inline constexpr char DecimalMinimum[] = "dbl_min";
inline constexpr char DecimalMaximum[] = "dbl_max";
inline constexpr char DecimalStep[] = "dbl_inc";
inline constexpr char DecimalUnits[] = "dbl_units";
inline constexpr char DecimalSpecialValue[] = "dbl_spec";

inline constexpr char StringDefault[] = "str_def";
inline constexpr char StringTextType[] = "str_type";

// List: the entries, each a separator or an option.
inline constexpr char ListItems[] = "list_items";
inline constexpr char ListSeparator[] = "separator";
inline constexpr char ListIntValue[] = "int_val";
inline constexpr char ListStringValue[] = "str_val";
inline constexpr char ListDefault[] = "default";
// A List input's value in a node record, beside its position ("value"): the
// chosen item's text, for a list that keeps it.
inline constexpr char ListItemText[] = "text";

// Color: an object of "r", "g" and "b".
inline constexpr char ColorDefault[] = "color_def";
inline constexpr char ColorRed[] = "r";
inline constexpr char ColorGreen[] = "g";
inline constexpr char ColorBlue[] = "b";

inline constexpr char GradientDefault[] = "gradient_def";

inline constexpr char FileNameDefault[] = "fn_def";
inline constexpr char FileNameTitle[] = "fn_title";
inline constexpr char FileNameIsSave[] = "fn_is_save";
inline constexpr char FileNameFilters[] = "fn_filters";

inline constexpr char PathDefault[] = "path_def";
inline constexpr char PathDialogTitle[] = "path_dlg_title";

inline constexpr char FontListDefault[] = "default";
inline constexpr char ActionDefault[] = "default";
} // namespace settingsKey
