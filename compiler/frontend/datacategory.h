#ifndef DATACATEGORY_H
#define DATACATEGORY_H

// The data categories held in DataInfo::category, numbered as the
// category words of INITIALIZE are (CobolParser::getCategory).
enum Category : unsigned short {
  categoryNone = 0,
  categoryAlphabetic = 1,
  categoryAlphanumeric = 2,
  categoryAlphanumericEdited = 3,
  categoryBoolean = 4,
  categoryNational = 5,
  categoryNationalEdited = 6,
  categoryNumeric = 7,
  categoryNumericEdited = 8,
  categoryUnknown = 9,
};

#endif
