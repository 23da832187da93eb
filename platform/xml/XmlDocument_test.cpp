#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(XmlDocument, ChildListsHoldElementsOnly) {
  XMLDocument doc;
  ASSERT_TRUE(doc.LoadFromText(
      "<?xml version=\"1.0\"?>\n<!-- head -->\n<root a=\" x \">\n  <!-- c -->\n  text\n  <?pi x?>\n"
      "  <one/>\n  <![CDATA[data]]>\n  <p:two k=\"v\"/>\n  <one n=\"2\"/>\n</root>\n"))
      << doc.GetError();
  XMLNode root = doc.DocumentElement();
  EXPECT_EQ(root.NodeName(), "root");
  EXPECT_EQ(root.GetAttribute("a").value(), " x ");
  EXPECT_FALSE(root.GetAttribute("b").has_value());
  XMLNodeList children = root.ChildNodes();
  ASSERT_EQ(children.Count(), 3);
  EXPECT_EQ(children.Get(1).NodeName(), "p:two");
  EXPECT_EQ(children.Get(1).LocalName(), "two");
  EXPECT_TRUE(children.Get(1).HasAttribute("k"));
  EXPECT_FALSE(children.Get(1).HasAttribute("K"));
  EXPECT_EQ(children.IndexOf("one"), 0);
  EXPECT_EQ(children.IndexOf("p:two"), 1);
  EXPECT_EQ(children.IndexOf("two"), -1);
  EXPECT_EQ(children.IndexOf("missing"), -1);
  EXPECT_TRUE(children.FindNode("missing").IsNull());
  EXPECT_FALSE(children.FindNode("one").HasAttribute("n"));  // the first of the name
  EXPECT_TRUE(children.Get(3).IsNull());
  EXPECT_TRUE(children.Get(-1).IsNull());
}

// Short and long child lists keep every child in document order.
TEST(XmlDocument, ChildListsOfEveryLength) {
  for (int n : {0, 1, 7, 8, 9, 30}) {
    std::string text = "<root>";
    for (int i = 0; i < n; ++i) text += "<c" + std::to_string(i) + " i=\"" + std::to_string(i) + "\"/><!-- x -->";
    text += "</root>";
    XMLDocument doc;
    ASSERT_TRUE(doc.LoadFromText(text)) << doc.GetError();
    const XMLNodeList children = doc.DocumentElement().ChildNodes();
    ASSERT_EQ(children.Count(), n);
    int visited = 0;
    for (XMLNode child : children) {
      EXPECT_EQ(child.NodeName(), "c" + std::to_string(visited)) << n;
      EXPECT_EQ(children.Get(visited), child) << n;
      EXPECT_EQ(children.IndexOf("c" + std::to_string(visited)), visited) << n;
      ++visited;
    }
    EXPECT_EQ(visited, n);
    EXPECT_EQ(children.Nodes().size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(children.Get(n).IsNull());
    XMLNodeList copy = children;
    if (n > 0) {
      EXPECT_EQ(copy.FindNode("c" + std::to_string(n - 1)).GetAttribute("i").value(), std::to_string(n - 1));
    }
  }
}

// Blanks, the declaration, processing instructions and comments may stand
// before and after the document element.
TEST(XmlDocument, AcceptsWhatMayStandAroundTheDocumentElement) {
  const char* const texts[] = {
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > b -->\n<?pi x?>\n<root/>\n",
      "<root>text</root>\n<!-- tail -->\n<?pi y?>\n<!-- one more -->\n",
      "<root a=\">\"/><!--x-->",
      "\n\t<root/>\r\n",
      "<root/><?pi a<?b?>\n",
      "<root><![CDATA[<?]]></root><?pi x?>",
      "<root a=\"&amp;&lt;&gt;&quot;&apos;&#65;&#x41;&#x10FFFF;\"><!-- R&D --><![CDATA[&]]><?pi &?></root>",
  };
  for (const char* text : texts) {
    XMLDocument doc;
    EXPECT_TRUE(doc.LoadFromText(text)) << text << " -> " << doc.GetError();
  }
}

TEST(XmlDocument, RefusesTextThatIsNotWellFormed) {
  struct Case {
    const char* text;
    const char* error;  // part of the message
  };
  const Case cases[] = {
      {"<root><a></root>", "line 1"},
      {"<root>\n<a>\n</b>\n</root>", "line 3"},
      {"<root a=\"1\" a=\"2\"/>", "attribute is given twice"},
      {"<root/><second/>", "more than one document element"},
      {"", "No document element"},
      {"   ", "No document element"},
      {"<root>", "line 1"},
      {"<root a=1/>", ""},
      {"<!DOCTYPE root [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><root>&x;</root>", "DOCTYPE"},
      {"<!DOCTYPE root SYSTEM \"http://example.invalid/x.dtd\"><root/>", "DOCTYPE"},
      {"text<root/>", "text outside"},
      {"<root/>trailing", "text outside"},
      {"<?xml version=\"1.0\"?>junk<root/>", "text outside"},
      {"<!-- head -->\njunk\n<root/>", "text outside"},
      {"<root/>junk<!-- tail -->", "text outside"},
      {"<root/>\n<?pi x?>junk\n<!-- tail -->\n", "text outside"},
      {"<root/><?a?>junk<?b c?>", "text outside"},
      {"<root><![CDATA[<?]]></root>junk", "text outside"},
      {"<![CDATA[x]]><root/>", "text outside"},
      {"<root a=\"R&D\"/>", "no known reference at line 1"},
      {"<root>\n<a b=\"&nbsp;\"/></root>", "no known reference at line 2"},
      {"<root>x &amp y</root>", "no known reference"},
      {"<root a=\"&#0;\"/>", "no known reference"},
      {"<root a=\"&#xD800;\"/>", "no known reference"},
      {"<root a=\"&#12a;\"/>", "no known reference"},
      {"<root a=\"&;\"/>", "no known reference"},
      {"<root/><![CDATA[x]]>", "text outside"},
  };
  for (const Case& c : cases) {
    XMLDocument doc;
    EXPECT_FALSE(doc.LoadFromText(c.text)) << c.text;
    EXPECT_FALSE(doc.IsActive()) << c.text;
    EXPECT_TRUE(doc.DocumentElement().IsNull()) << c.text;
    EXPECT_NE(doc.GetError().find(c.error), std::string::npos) << c.text << " -> " << doc.GetError();
    EXPECT_FALSE(doc.GetError().empty()) << c.text;
  }
}

// Names that begin alike, or differ only at their end, are told apart; a
// name given twice is caught wherever it stands among a few.
TEST(XmlDocument, AttributeNamesThatBeginAlikeAreToldApart) {
  const struct {
    std::vector<const char*> names;
    bool twice;
  } cases[] = {
      {{"a", "ab"}, false},
      {{"ab", "a"}, false},
      {{"ab", "abc", "abd"}, false},
      {{"a", "b9"}, false},  // "b9" falls in the class of "a"
      {{"key", "kez", "key"}, true},
      {{"x", "y", "x"}, true},
      {{"a", "b9", "a"}, true},
      {{"b9", "a", "b9"}, true},
      {{"n", "m", "o", "p", "q", "r", "s", "n"}, true},
      {{"p:a", "q:a"}, false},
      {{"p:a", "p:a"}, true},
  };
  for (const auto& c : cases) {
    std::string text = "<root>\n<e";
    for (std::size_t i = 0; i < c.names.size(); ++i)
      text += std::string(" ") + c.names[i] + "=\"" + std::to_string(i) + "\"";
    text += "/></root>";
    XMLDocument doc;
    EXPECT_EQ(doc.LoadFromText(text), !c.twice) << text;
    if (c.twice) {
      EXPECT_EQ(doc.GetError(), "an attribute is given twice at line 2") << text;
      continue;
    }
    // Each name finds its own text; names that begin alike find none.
    const XMLNode e = doc.DocumentElement().ChildNodes().Get(0);
    for (std::size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(e.GetAttribute(c.names[i]).value_or("none"), std::to_string(i)) << text << " " << c.names[i];
    for (const char* absent : {"", "b", "abe", "p:", "p:b", "b9x"})
      EXPECT_FALSE(e.HasAttribute(absent)) << text << " " << absent;
  }
}

// A name written where it is looked up is compared for its known length:
// names that begin alike, longer or shorter, are still told apart.
TEST(XmlDocument, LiteralNamesFindOnlyTheirOwnAttribute) {
  XMLDocument doc;
  ASSERT_TRUE(doc.LoadFromText("<r><e typeX=\"2\" type=\"1\" ty=\"3\" registerFieldName=\"4\" v=\"5\"/></r>"));
  const XMLNode e = doc.DocumentElement().ChildNodes().Get(0);
  std::string_view text;
  ASSERT_TRUE(e.GetAttributeView("type", text));
  EXPECT_EQ(text, "1");
  ASSERT_TRUE(e.GetAttributeView("typeX", text));
  EXPECT_EQ(text, "2");
  ASSERT_TRUE(e.GetAttributeView("ty", text));
  EXPECT_EQ(text, "3");
  ASSERT_TRUE(e.GetAttributeView("v", text));
  EXPECT_EQ(text, "5");
  EXPECT_TRUE(e.HasAttribute("registerFieldName"));
  EXPECT_FALSE(e.HasAttribute("registerField"));
  EXPECT_FALSE(e.HasAttribute("registerFieldNames"));
  EXPECT_FALSE(e.HasAttribute("typ"));
  EXPECT_FALSE(e.HasAttribute("typeXY"));
  EXPECT_FALSE(e.HasAttribute("t"));
  EXPECT_FALSE(e.HasAttribute("vw"));
}

// Past the few attributes an element usually has, names are tested
// against a set: a name given twice is still caught wherever it stands.
TEST(XmlDocument, LongAttributeListsAreCheckedForNamesGivenTwice) {
  auto element = [](int count, int repeatAt) {
    std::string text = "<root>\n<a";
    for (int i = 0; i < count; ++i) text += " n" + std::to_string(i == repeatAt ? 3 : i) + "=\"v\"";
    return text + "/></root>";
  };
  const struct {
    int count, repeatAt;  // repeatAt: the attribute that repeats n3, -1 for none
    bool twice;
  } cases[] = {{40, -1, false}, {40, 31, true}, {40, 32, true}, {40, 39, true}, {2000, 1999, true}, {2000, -1, false}};
  for (const auto& c : cases) {
    XMLDocument doc;
    EXPECT_EQ(doc.LoadFromText(element(c.count, c.repeatAt)), !c.twice) << c.count << " " << c.repeatAt;
    if (c.twice) {
      EXPECT_EQ(doc.GetError(), "an attribute is given twice at line 2") << c.repeatAt;
    }
  }
}

// Of several elements with a name given twice, the first in the text is
// named, however deep it lies.
TEST(XmlDocument, NamesTheFirstElementWithANameGivenTwice) {
  XMLDocument doc;
  EXPECT_FALSE(doc.LoadFromText("<root>\n<a>\n<b x=\"1\" x=\"2\"/>\n</a>\n<c y=\"1\" y=\"2\"/>\n</root>"));
  EXPECT_EQ(doc.GetError(), "an attribute is given twice at line 3");
}

TEST(XmlDocument, ConvertsTextToEightBit) {
  XMLDocument doc;
  ASSERT_TRUE(doc.LoadFromText("<r a=\"\xC2\xB5s &#x3A9; &amp; &lt;\"/>"));
  EXPECT_EQ(doc.DocumentElement().GetAttribute("a").value(), "\xB5s ? & <");
  // A text of ASCII alone still gets characters beyond it by reference.
  ASSERT_TRUE(doc.LoadFromText("<r a=\"caf&#xE9; &#233;t&#xE9; &#x3A9;\" b=\"&amp;#233;\"/>"));
  EXPECT_EQ(doc.DocumentElement().GetAttribute("a").value(), "caf\xE9 \xE9t\xE9 ?");
  EXPECT_EQ(doc.DocumentElement().GetAttribute("b").value(), "&#233;");
  // Bytes of another encoding in a UTF-8 text have no character: each
  // sequence cut short becomes '?', and the text after it is kept.
  const std::pair<const char*, const char*> broken[] = {
      {"caf\xE9", "caf?"}, {"\xE9t\xE9", "?t?"}, {"\xC3", "?"}, {"\xE2\x82x", "?x"}, {"\x80" "a", "?a"}};
  for (const auto& [text, expected] : broken) {
    ASSERT_TRUE(doc.LoadFromText(std::string("<r a=\"") + text + "\"/>")) << text;
    EXPECT_EQ(doc.DocumentElement().GetAttribute("a").value(), expected) << text;
  }
}

// The in-place forms give what the forms that make a text give.
TEST(XmlDocument, InPlaceNameAndAttributeMatchTheirTextForms) {
  XMLDocument doc;
  ASSERT_TRUE(doc.LoadFromText(
      "<r><one a=\"plain\"/><p:two a=\"a text longer than sixteen characters\"/>"
      "<q:r:three a=\"sixteen chars \xC2\xB5 after, beyond the first word\"/><f\xC3\xBC a=\"\"/></r>"));
  const std::string_view names[] = {"one", "two", "p:two", "three", "r:three", "f\xFC", "", "on"};
  XMLNodeList children = doc.DocumentElement().ChildNodes();
  for (XMLNode child : children) {
    for (std::string_view name : names)
      EXPECT_EQ(child.LocalNameIs(name), child.LocalName() == name) << child.NodeName() << " / " << name;
    AnsiString into = "left from before, long enough to be on the heap";
    ASSERT_TRUE(child.GetAttributeInto("a", into));
    EXPECT_EQ(into, child.GetAttribute("a").value());
    AnsiString kept = "kept";
    EXPECT_FALSE(child.GetAttributeInto("missing", kept));
    EXPECT_EQ(kept, "kept");
  }
  EXPECT_TRUE(XMLNode().LocalNameIs(""));
  EXPECT_FALSE(XMLNode().LocalNameIs("one"));
}

TEST(XmlDocument, LoadsAndClosesFiles) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "px_xml_test";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "doc.xml").string();
  { std::ofstream(path) << "<root><child name=\"n\"/></root>"; }
  XMLDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path)) << doc.GetError();
  EXPECT_EQ(doc.DocumentElement().ChildNodes().Get(0).GetAttribute("name").value(), "n");
  doc.Close();
  EXPECT_FALSE(doc.IsActive());
  EXPECT_TRUE(doc.DocumentElement().IsNull());
  EXPECT_FALSE(doc.LoadFromFile((dir / "missing.xml").string()));
  EXPECT_EQ(doc.GetError(), "cannot open the file");
  EXPECT_FALSE(doc.LoadFromFile(dir.string()));  // a folder opens, but is not read
  EXPECT_EQ(doc.GetError(), "cannot read the file");
  const std::string empty = (dir / "empty.xml").string();
  { std::ofstream{empty}; }
  EXPECT_FALSE(doc.LoadFromFile(empty));
  EXPECT_NE(doc.GetError().find("No document element"), std::string::npos) << doc.GetError();
  // A long text is read whole, into the room the document kept.
  std::string longer = "<root>";
  for (int i = 0; i < 5000; ++i) longer += "<c n=\"" + std::to_string(i) + "\"/>";
  longer += "</root>";
  { std::ofstream(path) << longer; }
  ASSERT_TRUE(doc.LoadFromFile(path)) << doc.GetError();
  EXPECT_EQ(doc.DocumentElement().ChildNodes().Count(), 5000);
  EXPECT_EQ(doc.DocumentElement().ChildNodes().Get(4999).GetAttribute("n").value(), "4999");
  std::filesystem::remove_all(dir);
}

}  // namespace
